// The help viewer: topics of the program's help file shown in a modal sheet
// with a scrollable text. The help file is ours, a CP850 text of topics
// (docs/help-file.md).
#pragma once

#include <string>
#include <vector>

// One topic of a help file.
struct Help_Topic {
    std::string              name;  // as written after "@topic"
    std::string              title; // "@title", or the name
    std::vector<std::string> lines; // the text lines as written (CP850)
};

// Remembers the help file: file in folder (its name looked up without regard
// to letter case, '\' taken as a folder separator), else the file of that
// name in the installation's DATA/help folder. The file is read when a topic
// is shown.
void Init_Helpview(const char* folder, const char* file);

// Shows the topic (its name compared without regard to case) and returns
// when the user closes it (close box, Esc, Enter or the button "Schließen");
// Up, Down, PgUp, PgDn, Home, End and the wheel scroll. An unknown topic, or
// a help file that cannot be read, shows a notice saying so instead. Without
// a screen the topic's name and title go to standard error. 0 when the topic
// was found, 1 when it is unknown, -1 without a readable help file.
int Helpview(const char* topic);

// Ours: reads a help file; 0, or -1 with the reason in error (a file that
// cannot be read, or a topic line without a name).
int Read_Help_File(const char* path, std::vector<Help_Topic>& topics, std::string* error);

// Ours: the lines of a topic laid out for a text width in pixels in the
// sheet font: the title and "@head" lines bold on lines of their own,
// paragraphs joined and wrapped, list items ("- ") with a hanging indent,
// lines that begin with two blanks kept as they stand, a blank line between
// paragraphs.
struct Help_Line {
    std::string text;
    int         indent = 0; // pixels
    bool        bold = false;
};
std::vector<Help_Line> Layout_Help_Topic(const Help_Topic& topic, int width);

// Ours: the help file in use ("" before Init_Helpview), and the name of the
// topic shown last ("" when none was found).
const char* Helpview_File();
const char* Helpview_Last_Topic();
