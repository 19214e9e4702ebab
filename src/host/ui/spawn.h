// Starting the host's tools and watching their windows. A tool is a program
// started with its argument vector (never through a shell, never looked up on
// PATH); while a tool started to run beside the program is still running, its
// window counts as open, under the title that the host knows for that
// program.
//
// Program paths are taken as the system writes them: '\' separates folders,
// a drive ("C:") is dropped, and when the named file does not exist the last
// name is looked up without regard to letter case and, failing that, without
// its ".exe" ending (EXEC "\LoadPick.exe" starts EXEC/LoadPick).
//
// A tool's window is also open while the per-user window registry holds it:
// a file $TEMP/kws-windows/<title>.pid (the title in UTF-8, '/' written as
// '_') whose first line is the process id of a running process. Stand-in
// tools started elsewhere announce their windows there.
#pragma once

// Modes of KWSSpawnv.
constexpr int KWS_SPAWN_WAIT = 0;   // return when the tool has ended
constexpr int KWS_SPAWN_NOWAIT = 1; // return at once, the tool runs on
constexpr int KWS_SPAWN_HANDLE = 2; // as 1; the result is the tool's process handle

// Starts the program path with argv (its entries up to a null entry, passed
// unchanged; the first is by custom the program path; null argv passes the
// path alone). The tool inherits the environment and reads its standard input
// from /dev/null. Mode 0 waits for it (showing what was drawn and keeping the
// window's events queued while it waits) and returns its exit code, or -1 when
// it did not end normally; modes 1 and 2 return its process handle (above 0)
// at once. -1 at once, with a line on standard error, when the program cannot
// be started (missing, not executable); -1 also for a null path, an argv
// without entries or an unknown mode.
int KWSSpawnv(int mode, const char* path, const char* const* argv);

// 1 when the tool of a handle from KWSSpawnv mode 1 or 2 has ended (or the
// handle is not such a tool), 0 while it runs.
int CheckKWSProcess(int handle);

// Brings the window of a running tool to the front: our tools keep their own
// windows, so there is nothing to do. 1 while the tool runs, 0 otherwise.
int ShowKWSProcessWindow(int handle, int how);

// Nonzero while a window whose title is the first length bytes of title is
// open: a tool started with mode 1 or 2 whose program carries that window
// title and which has not ended yet, or an entry of the window registry.
// Titles are bytes of the Windows code page 1252; the German letters of code
// page 850 (ä ö ü Ä Ö Ü ß) in the title are taken as their 1252 bytes. Ended
// tools are reaped here. 0 for a null title or a length below 1.
int FindKWSWindow(const char* title, int length);

// Makes title the window title of the tools whose program file is named
// program (compared without case, a ".exe" ending ignored; the name only, not
// its folder). A later call for the same program replaces the title. Known at
// start: "LoadPick" ("KWS - Schnittgrößenauswahl"), "KWOSelct" ("KWS -
// Bauteilauswahl"), "Drafteye" ("KWS - Planbearbeitung"), "Catalox" ("KWS -
// Profilmanager 2.0") and "PROFILE" ("KWS - Profilmanager"). Titles are bytes
// of the Windows code page 1252. 1, or 0 for a null or empty argument.
int KWS_Set_Tool_Window_Title(const char* program, const char* title);

// Ours: runs the program path with argv as mode 0 does, with its standard
// output written to the file out_path (created or truncated, mode 0600);
// returns the exit code, or -1 when it cannot be started or the file cannot
// be written (the archiver's protocol of the force import).
int KWS_Run_With_Output(const char* path, const char* const* argv, const char* out_path);

// Ours: the file a program path names after the rules above, or an empty
// text when there is none.
const char* KWS_Resolve_Tool_Path(const char* path);

// Waits for every tool still running from mode 1 or 2 and forgets the titles
// set by KWS_Set_Tool_Window_Title (the titles known at start stay). For tests.
void KWS_Reset_Spawn_State();
