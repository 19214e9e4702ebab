// Starting the host's tools and watching their windows. A tool is a program
// started with its argument vector (never through a shell); while a tool
// started to run beside the program is still running, its window counts as
// open, under the title that the host knows for that program.
#pragma once

// Modes of KWSSpawnv.
constexpr int KWS_SPAWN_WAIT = 0;   // return when the tool has ended
constexpr int KWS_SPAWN_NOWAIT = 1; // return at once, the tool runs on
constexpr int KWS_SPAWN_HANDLE = 2; // as 1; the result is the tool's process handle

// Starts the program path with argv (its entries up to a null entry; the
// first is by custom the program path; null argv passes the path alone). The
// tool inherits the environment. Mode 0 waits for it and returns its exit
// code, or -1 when it did not end normally; modes 1 and 2 return its process
// handle (above 0) at once. -1, with a line on standard error, when the
// program cannot be started, an argument is null or the mode is unknown.
int KWSSpawnv(int mode, const char* path, const char* const* argv);

// Nonzero while a window whose title is the first length characters of title
// is open: a tool started with mode 1 or 2 whose program carries that window
// title and which has not ended yet. Ended tools are reaped here. 0 for a
// null title or a length below 1.
int FindKWSWindow(const char* title, int length);

// Makes title the window title of the tools whose program file is named
// program (compared without case, a ".exe" ending ignored; the name only, not
// its folder). A later call for the same program replaces the title. Known at
// start: "Catalox" ("KWS - Profilmanager 2.0") and "PROFILE" ("KWS -
// Profilmanager"). Titles are bytes of the Windows code page 1252. 1, or 0
// for a null or empty argument.
int KWS_Set_Tool_Window_Title(const char* program, const char* title);

// Waits for every tool still running from mode 1 or 2 and forgets the titles
// set by KWS_Set_Tool_Window_Title (the titles known at start stay). For tests.
void KWS_Reset_Spawn_State();
