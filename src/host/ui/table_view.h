// The host's table viewer: a table of the ZOZ document format (a #SHOWTABLE
// block) read from an open file and shown in a sheet of its own, one row a
// line on alternating backgrounds, with a slider when the rows do not fit and
// an OK button; the sheet ends with OK, Escape, Enter or its close box.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A table read by readZOZTableFromFILE: its caption lines and rows (CP850,
// without the writer's leading blank).
struct ZOZ_Table {
    std::vector<std::string> captions;
    std::vector<std::string> rows;
};

// The colours of the viewer: the two row backgrounds, the button face and
// the text, as colour indexes.
struct ZOZ_Table_Colours {
    int background[2];
    int button;
    int text;
};

// Where the sheet lies: flags (kept), the sheet's rectangle on the screen,
// two values that are kept and not used, and reserved zeros.
struct ZOZ_Table_Sheet {
    int flags;
    int x1, y1, x2, y2;
    int a, b;
    int reserved[4];
};

// Reads the first table block from the file's current position on; the
// table (free it with deleteZOZTable), or null when the file holds none or
// is null.
ZOZ_Table* readZOZTableFromFILE(FILE* file);
void       deleteZOZTable(ZOZ_Table* table);

// The viewer's colours into *colours; 1, or 0 for a null pointer.
int  getZOZTableColours(ZOZ_Table_Colours* colours);
void setZOZTableColours(const ZOZ_Table_Colours* colours);

// Shows the table in a framed sheet with the title and waits until the user
// closes it; 0, or -1 for a null table or sheet record. Without an open
// screen nothing is shown and 0 is returned.
int ZOZTablePropSheet(const ZOZ_Table* table, const char* title, const ZOZ_Table_Sheet* sheet);
