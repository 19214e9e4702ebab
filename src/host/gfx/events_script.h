// The event script of the headless screen: one event a line, read in order by
// the waits of the event calls. The format is documented in
// docs/headless-events.md.
#pragma once

#include <string>
#include <vector>

struct Script_Item {
    enum Kind { Move, Down, Up, Wheel, Key, Tick, Wait, Shot, Close };
    Kind        kind = Move;
    int         x = 0, y = 0; // Move
    int         button = 1;   // Down, Up: 1 left, 2 right
    int         amount = 0;   // Wheel: steps, positive up
    int         key = 0;      // Key: key code
    int         ms = 0;       // Wait
    std::string path;         // Shot: the PNG file
    int         line = 0;     // line of the script, from 1
};

// The key code of a key name of the script ("Enter", "F1", "Ctrl+Home", ...,
// case-blind) or of a decimal code 1..511; -1 for anything else.
int Script_Key_Code(const std::string& word);

// Parses a script text into items; a relative shot path is taken from
// base_dir. Returns 0, or -1 with "line N: ..." in error at the first line
// it cannot read (items then holds the lines before it).
int Parse_Event_Script(const std::string& text, const std::string& base_dir,
                       std::vector<Script_Item>& items, std::string* error);

// Reads and parses a script file (CRLF accepted); -1 with the reason in error
// when the file cannot be read or parsed.
int Read_Event_Script(const char* path, std::vector<Script_Item>& items, std::string* error);
