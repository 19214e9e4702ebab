#include "views/input_table.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <list>
#include <vector>

#include "host/gfx/colour.h"
#include "host/gfx/sheet_frames.h"
#include "host/ui/events.h"
#include "host/ui/menu.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int  kHand_Pointer = 18;
constexpr int  kSheet_Font = 4096;
constexpr int  kMax_Format_Length = 35;
constexpr auto kDefault_Format = "%14.8f";

using Row_Bytes = std::vector<unsigned char>;

struct Row_Tool {
    int on = 0, dx = 0, dy = 0;
};

struct Table_Column {
    std::string format;
    int         header_x = 0, header_y = 0;
    int         kept = 0;
    int         offset = 0;
    int         flags = 0;
};

struct Input_Table {
    int                            in_use = 0;
    int                            area = -1;
    int                            y = 0, x = 0, x2 = 0;
    int                            row_height = 0;
    int                            row_size = 0;
    int                            append_requested = 0;
    int                            row_limit = 0;
    Row_Tool                       tools[5];             // by Input_Table_Tool
    int                            row_to_delete = 0;    // row number, 0 none
    int                            row_to_duplicate = 0; // row number, 0 none
    int                            clicked_column = 0;   // column number, 0 none
    Input_Table_Row_Painter        painter = nullptr;
    std::vector<Table_Column>      columns;
    bool                           has_template = false;
    Row_Bytes                      template_row;
    std::list<Row_Bytes>           rows;
    std::list<Row_Bytes>::iterator cursor;
};

Input_Table g_tables[kInput_Table_Count];
int         g_menu_table = -1; // the table and column whose menu is open
int         g_menu_column = -1;
int         g_fill_cx = -1; // the fill dialog's centre, kept for the run
int         g_fill_cy = -1;

Input_Table* Slot(int table) {
    if (table < 0 || table >= kInput_Table_Count || !g_tables[table].in_use) return nullptr;
    return &g_tables[table];
}

bool Tool_On(const Input_Table& t, int tool) {
    return t.tools[tool].on != 0;
}

// The row of 1-based number n, or the end.
std::list<Row_Bytes>::iterator Row_At(Input_Table& t, int n) {
    if (n < 1 || n > static_cast<int>(t.rows.size())) return t.rows.end();
    return std::next(t.rows.begin(), n - 1);
}

double Key_Of(const Row_Bytes& row, const Table_Column& c) {
    double v = 0.0;
    if (c.offset >= 0 && static_cast<size_t>(c.offset) + sizeof v <= row.size())
        memcpy(&v, row.data() + c.offset, sizeof v);
    return v;
}

void Set_Key(Row_Bytes& row, const Table_Column& c, double v) {
    if (c.offset >= 0 && static_cast<size_t>(c.offset) + sizeof v <= row.size())
        memcpy(row.data() + c.offset, &v, sizeof v);
}

void Wait_For_Release() {
    while (M_LEFT) {
        KWSMessage m;
        InitKWSMessage(&m);
        if (GetKWSMessage(KWS_MSG_LEFT_UP, &m) == 0) break;
    }
}

} // namespace

int Input_Table_Register(int area, int y, int x, int x2, int row_height, int row_size,
                         Input_Table_Row_Painter painter) {
    for (int i = 0; i < kInput_Table_Count; ++i) {
        if (g_tables[i].in_use) continue;
        Input_Table& t = g_tables[i];
        t = Input_Table{};
        t.in_use = 1;
        t.area = area;
        t.y = y;
        t.x = x;
        t.x2 = x2;
        t.row_height = row_height;
        t.row_size = row_size > 0 ? row_size : 0;
        t.painter = painter;
        t.cursor = t.rows.end();
        return i;
    }
    return -1;
}

void Input_Table_Set_Row_Tool(int table, int tool, int dx, int dy) {
    Input_Table* t = Slot(table);
    if (!t || tool < TABLE_TOOL_DELETE || tool > TABLE_TOOL_NUMBERS) return;
    t->tools[tool] = Row_Tool{1, dx, dy};
}

void Input_Table_Set_Row_Limit(int table, int limit) {
    if (Input_Table* t = Slot(table)) t->row_limit = limit > 0 ? limit : 0;
}

void Table_Set_Template_Row(int table, const void* bytes) {
    Input_Table* t = Slot(table);
    if (!t || !bytes) return;
    const auto* b = static_cast<const unsigned char*>(bytes);
    t->template_row.assign(b, b + t->row_size);
    t->has_template = true;
}

int Table_Add_Column(int table, int header_x, int header_y, int kept, int flags, const char* format,
                     int offset) {
    Input_Table* t = Slot(table);
    if (!t) return 0;
    if (format && strlen(format) > static_cast<size_t>(kMax_Format_Length)) return 0;
    Table_Column c;
    c.format = format ? format : kDefault_Format;
    c.header_x = header_x;
    c.header_y = header_y;
    c.kept = kept;
    c.flags = flags;
    c.offset = offset;
    t->columns.push_back(c);
    return 1;
}

void Table_Append_Row(int table, const void* bytes) {
    Input_Table* t = Slot(table);
    if (!t || !bytes) return;
    const auto* b = static_cast<const unsigned char*>(bytes);
    t->rows.emplace_back(b, b + t->row_size);
}

void* Table_First_Row(int table) {
    Input_Table* t = Slot(table);
    if (!t) return nullptr;
    t->cursor = t->rows.begin();
    return t->cursor == t->rows.end() ? nullptr : t->cursor->data();
}

void* Table_Next_Row(int table) {
    Input_Table* t = Slot(table);
    if (!t || t->cursor == t->rows.end()) return nullptr;
    ++t->cursor;
    return t->cursor == t->rows.end() ? nullptr : t->cursor->data();
}

int Table_Row_Count(int table) {
    Input_Table* t = Slot(table);
    return t ? static_cast<int>(t->rows.size()) : 0;
}

int Input_Table_Row_Number(int table, const void* row) {
    Input_Table* t = Slot(table);
    if (!t || !row) return 0;
    int n = 1;
    for (const Row_Bytes& r : t->rows) {
        if (r.data() == row) return n;
        ++n;
    }
    return 0;
}

void Input_Table_Move(int table, int y, int x) {
    Input_Table* t = Slot(table);
    if (!t) return;
    const int dx = x - t->x, dy = y - t->y;
    t->x = x;
    t->y = y;
    t->x2 += dx;
    for (Table_Column& c : t->columns) {
        c.header_x += dx;
        c.header_y += dy;
    }
}

void Input_Table_Clear_Rows(int table) {
    Input_Table* t = Slot(table);
    if (!t) return;
    t->rows.clear();
    t->cursor = t->rows.end();
}

void Input_Table_Release(int table) {
    Input_Table* t = Slot(table);
    if (!t) return;
    *t = Input_Table{};
    t->cursor = t->rows.end();
}

void Input_Table_Release_Area_Tables(int area) {
    for (int i = 0; i < kInput_Table_Count; ++i)
        if (g_tables[i].in_use && g_tables[i].area == area) Input_Table_Release(i);
}

void Input_Table_Build_Items(int table) {
    Input_Table* t = Slot(table);
    if (!t) return;
    const int  grey = Nearest_RGB_Color(232, 232, 232);
    const int  number_grey = Nearest_RGB_Color(130, 130, 130);
    const int  count = static_cast<int>(t->rows.size());
    const int  area = t->area;
    const bool at_limit = t->row_limit > 0 && count >= t->row_limit;
    int        k = 0;
    for (Row_Bytes& row : t->rows) {
        const int yk = t->y + k * t->row_height;
        View_Area_Add_Box(area, t->x, k == 0 ? yk - 6 : yk, t->x2, yk + t->row_height, grey);
        if (t->painter) t->painter(1, area, t->x, yk, row.data());
        if (Tool_On(*t, TABLE_TOOL_DELETE)) {
            const Row_Tool& d = t->tools[TABLE_TOOL_DELETE];
            const int       x1 = t->x + d.dx, y1 = yk + d.dy;
            View_Area_Add_Tree_Image(area, TREE_IMAGE_DELETE, x1, y1, x1 + 14, y1 + 16, -1);
            View_Area_Add_Click_Area(area, x1, y1, x1 + 14, y1 + 16, k + 1, &t->row_to_delete);
            View_Area_Set_Click_Style(area, kHand_Pointer);
            Set_View_Info_Text(area, "Zeile löschen", kSheet_Font, 0, 0);
        }
        if (Tool_On(*t, TABLE_TOOL_DUPLICATE)) {
            const Row_Tool& d = t->tools[TABLE_TOOL_DUPLICATE];
            const int       x1 = t->x + d.dx, y1 = yk + d.dy;
            if (at_limit) {
                View_Area_Add_Tree_Image(area, TREE_IMAGE_DUPLICATE_OFF, x1, y1, x1 + 18, y1 + 16,
                                         -1);
            } else {
                View_Area_Add_Tree_Image(area, TREE_IMAGE_DUPLICATE, x1, y1, x1 + 18, y1 + 16, -1);
                View_Area_Add_Click_Area(area, x1, y1, x1 + 18, y1 + 16, k + 1,
                                         &t->row_to_duplicate);
                View_Area_Set_Click_Style(area, kHand_Pointer);
                Set_View_Info_Text(area, "Zeile duplizieren", kSheet_Font, 0, 0);
            }
        }
        if (Tool_On(*t, TABLE_TOOL_NUMBERS)) {
            const Row_Tool& d = t->tools[TABLE_TOOL_NUMBERS];
            char            text[16];
            snprintf(text, sizeof text, "%d:", k + 1);
            View_Area_Add_Text(area, t->x + d.dx, yk + d.dy, text, kSheet_Font, number_grey, 1);
        }
        ++k;
    }
    if (Tool_On(*t, TABLE_TOOL_APPEND) && !at_limit) {
        const Row_Tool& d = t->tools[TABLE_TOOL_APPEND];
        const int       y = t->y + count * t->row_height;
        View_Area_Add_Box(area, t->x, y, t->x2, y + t->row_height - 5, grey);
        const int x1 = t->x + d.dx, y1 = y + d.dy;
        View_Area_Add_Tree_Image(area, TREE_IMAGE_APPEND, x1, y1, x1 + 35, y1 + 16, -1);
        View_Area_Add_Click_Area(area, x1, y1, x1 + 35, y1 + 16, 1, &t->append_requested);
        View_Area_Set_Click_Style(area, kHand_Pointer);
        Set_View_Info_Text(area, "neue Zeile anfügen", kSheet_Font, 0, 0);
    }
    int n = 1;
    for (const Table_Column& c : t->columns) {
        const int x1 = c.header_x - 14, y1 = c.header_y - 8, x2 = c.header_x + 14,
                  y2 = c.header_y + 8;
        View_Area_Add_Tree_Image(area, TREE_IMAGE_COLUMN_MENU, x1, y1, x2, y2, -1);
        View_Area_Add_Click_Area(area, x1, y1, x2, y2, n++, &t->clicked_column);
        View_Area_Set_Click_Style(area, kHand_Pointer);
    }
}

int Input_Table_Mouse(int table) {
    Input_Table* t = Slot(table);
    if (!t) return 0;
    if (!M_LEFT) {
        View_Area_Wait(t->area);
        if (!M_LEFT) return 0;
    }
    while (M_LEFT) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        View_Area_Screen_Origin(t->area, &ox, &oy);
        View_Area_Inquire_Scroll(t->area, &sx, &sy);
        const int count = static_cast<int>(t->rows.size());
        const int top = oy - sy - (t->columns.empty() ? 0 : 25);
        const int shown = count + (Tool_On(*t, TABLE_TOOL_APPEND) ? 1 : 0);
        if (M_XPOS < t->x + ox - sx || M_XPOS > t->x2 + ox - sx || M_YPOS < top + t->y ||
            M_YPOS > top + t->y + shown * t->row_height)
            return 0;
        LAST_SHEET_EDIT_KEY = 0;
        if (View_Area_Handle_Event(t->area) == 0) {
            Wait_For_Release();
            return 1;
        }
        if (t->row_to_delete && Tool_On(*t, TABLE_TOOL_DELETE)) {
            auto row = Row_At(*t, t->row_to_delete);
            t->row_to_delete = 0;
            if (row != t->rows.end()) t->rows.erase(row);
            t->cursor = t->rows.end();
            return 2;
        }
        if (t->row_to_duplicate && Tool_On(*t, TABLE_TOOL_DUPLICATE)) {
            auto row = Row_At(*t, t->row_to_duplicate);
            t->row_to_duplicate = 0;
            if (row != t->rows.end()) t->rows.insert(std::next(row), *row);
            return 2;
        }
        if (t->append_requested && Tool_On(*t, TABLE_TOOL_APPEND)) {
            t->append_requested = 0;
            // Without a template there is nothing to copy: the row is not added.
            if (t->has_template) t->rows.push_back(t->template_row);
            return 2;
        }
        if (t->clicked_column && !t->columns.empty()) {
            const int column = t->clicked_column - 1;
            t->clicked_column = 0;
            if (column >= static_cast<int>(t->columns.size())) return 1;
            const int      flags = t->columns[static_cast<size_t>(column)].flags;
            KWS_Menu_Entry sort_entries[2] = {
                {"aufsteigend", 1, nullptr, " ", Input_Table_Sort_Ascending},
                {"absteigend", 1, nullptr, " ", Input_Table_Sort_Descending}};
            KWS_Menu       sort_menu = {2, 11, sort_entries};
            KWS_Menu_Entry entries[2] = {
                {"Spalte sortieren", flags & TABLE_COLUMN_SORT ? 1 : 0, &sort_menu, " ", nullptr},
                {"Spalte belegen", flags & TABLE_COLUMN_FILL ? 1 : 0, nullptr, " ",
                 Input_Table_Fill_Column}};
            KWS_Menu menu = {2, 16, entries};
            g_menu_table = table;
            g_menu_column = column;
            Menue_Manager(&menu);
            g_menu_table = g_menu_column = -1;
            View_Area_Layout(t->area);
            return 1;
        }
        // Up and Down took the edit to the row above or below already (the
        // edit chain of the area's fields); at the first or last row it ends.
        LAST_SHEET_EDIT_KEY = 0;
        return 1;
    }
    return 1;
}

void Input_Table_Sort_Column(int table, int column, int ascending) {
    Input_Table* t = Slot(table);
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return;
    const Table_Column& c = t->columns[static_cast<size_t>(column)];
    for (auto r = t->rows.begin(); r != t->rows.end(); ++r)
        for (auto s = std::next(r); s != t->rows.end(); ++s) {
            const double kr = Key_Of(*r, c), ks = Key_Of(*s, c);
            if (ascending ? ks < kr : ks > kr) r->swap(*s);
        }
}

void Input_Table_Fill_Rows(int table, int column, int whole, double first, double last,
                           double start, double increment) {
    Input_Table* t = Slot(table);
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return;
    const Table_Column& c = t->columns[static_cast<size_t>(column)];
    int                 n = 1;
    int                 filled = 0;
    for (Row_Bytes& row : t->rows) {
        if (whole || (n >= first && n <= last)) Set_Key(row, c, start + filled++ * increment);
        ++n;
    }
}

void Input_Table_Order_Fill_Rows(double* first, double* last, int edited) {
    if (!first || !last || *first <= *last) return;
    if (edited == 2)
        *first = *last;
    else
        *last = *first;
}

void Input_Table_Fill_Column() {
    Input_Table* t = Slot(g_menu_table);
    const int    column = g_menu_column;
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return;
    const std::string format = t->columns[static_cast<size_t>(column)].format;
    Default_Sheet_Centre(&g_fill_cx, &g_fill_cy);
    const Sheet_Frame f = Place_Sheet_At_Centre(&g_fill_cx, &g_fill_cy, 163, 162, 119, 118);
    Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 0, "Tabellenspalte belegen", 10, 1);
    const int cancel = Add_Single_Button_to_PS(19, 210, 1, SYMBOLIC_BREAK_RASTER, 2);
    Add_Help_to_PS(152, 210, "");
    Add_Single_Button_to_PS(285, 210, 1, SYMBOLIC_OK_RASTER, 1);
    Set_Windows_Break_Button(2);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // The fields lie in a view area over the sheet's face, 5 and 30 pixels in.
    const int ax = f.x1 + 5, ay = f.y1 + 30;
    Add_Escape_Area_to_PS(ax, ay, f.x2 - 5, f.y1 + 200, 0, 3);
    const int area = View_Area_Open(ax, ay, f.x2 - 5, f.y1 + 200, 0, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();

    const int black = Nearest_RGB_Color(0, 0, 0);
    int       choice = 1;
    int       rows_enabled = 0;
    double    first = 1.0, last = 1000.0, start = 1.0, increment = 0.0;
    for (;;) {
        rows_enabled = choice == 2 ? 1 : 0;
        View_Area_Clear(area);
        View_Area_Add_Text(area, 16, 30, "anwenden auf", kSheet_Font, black, 0);
        View_Area_Add_Radio(area, 105, 20, "gesamte Spalte", kSheet_Font, black, 1, &choice,
                            nullptr);
        View_Area_Add_Radio(area, 105, 37, "Zeilenausschnitt", kSheet_Font, black, 2, &choice,
                            nullptr);
        View_Area_Add_Text(area, 16, 74, "erste Zeile", kSheet_Font, black, 0);
        View_Area_Add_Text(area, 163, 74, "letzte Zeile", kSheet_Font, black, 0);
        View_Area_Add_Number(area, 85, 61, &first, "%5.0f", kSheet_Font, black, &rows_enabled);
        View_Area_Add_Number(area, 232, 61, &last, "%5.0f", kSheet_Font, black, &rows_enabled);
        View_Area_Add_Text(area, 16, 111, "Startwert", kSheet_Font, black, 0);
        View_Area_Add_Text(area, 17, 123, "(für erste Zeile)", kSheet_Font + 2, black, 0);
        View_Area_Add_Number(area, 192, 103, &start, format.c_str(), kSheet_Font, black, nullptr);
        View_Area_Add_Text(area, 16, 143, "Inkrement", kSheet_Font, black, 0);
        View_Area_Add_Text(area, 17, 155, "(Zuwachs für jede weitere Zeile)", kSheet_Font + 2,
                           black, 0);
        View_Area_Add_Number(area, 192, 135, &increment, format.c_str(), kSheet_Font, black,
                             nullptr);
        View_Area_Layout(area);
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            Input_Table_Fill_Rows(g_menu_table, column, choice != 2, first, last, start, increment);
            break;
        }
        if (code == 2 || code == 0) break;
        const int    was_choice = choice;
        const double was_first = first, was_last = last;
        if (View_Area_Handle_Event(area) == 0) continue;
        if (choice != was_choice || first != was_first)
            Input_Table_Order_Fill_Rows(&first, &last, 1);
        else if (last != was_last)
            Input_Table_Order_Fill_Rows(&first, &last, 2);
    }
    Follow_Sheet_Drag(&g_fill_cx, &g_fill_cy);
    View_Area_Close(area);
    Undefine_Prop_Sheet();
}

void Input_Table_Sort_Ascending() {
    Input_Table_Sort_Column(g_menu_table, g_menu_column, 1);
}

void Input_Table_Sort_Descending() {
    Input_Table_Sort_Column(g_menu_table, g_menu_column, 0);
}

std::string Input_Table_Column_Format(int table, int column) {
    Input_Table* t = Slot(table);
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return "";
    return t->columns[static_cast<size_t>(column)].format;
}

void Input_Table_Reset_All() {
    for (int i = 0; i < kInput_Table_Count; ++i) Input_Table_Release(i);
    g_menu_table = g_menu_column = -1;
}
