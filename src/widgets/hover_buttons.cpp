#include "widgets/hover_buttons.h"

#include <cstdio>
#include <cstring>

#include "host/gfx/colour.h"
#include "views/screen_utils.h"
#include "views/view_items.h"
#include "widgets/sheet_texts.h"

namespace {

int (*g_force_selection_check)() = nullptr;

int Force_Selection_Available() {
    return g_force_selection_check ? g_force_selection_check() : 0;
}

// The top left corner of a w x h button placed by the alignment modes.
void Place(int x, int y, int w, int h, int vertical, int horizontal, int* x1, int* y1) {
    *x1 = horizontal == 1 ? x - w : horizontal == 4 ? x - w / 2 : x;
    *y1 = vertical == 2 ? y - h : vertical == 4 ? y - h / 2 : y;
}

void Set_Last(int x1, int y1, int x2, int y2, int state) {
    Sheet_Draw_State& s = Sheet_State();
    s.last_left = x1;
    s.last_top = y1;
    s.last_right = x2;
    s.last_bottom = y2;
    s.last_state = state;
}

void Click_Area(int area, int x1, int y1, int x2, int y2, int* flag, int value) {
    View_Area_Add_Click_Area(area, x1, y1, x2, y2, value, flag);
    View_Area_Set_Click_Style(area, 18);
}

Hover_Item* Text_Button(int area, int x, int y, int width, int vertical, int horizontal,
                        int text_colour, int frame_colour, const char* text, int* flag, int value,
                        const int* anchor, const char* face, const char* image,
                        const char* hover_image) {
    if (!Hover_State_Tables().installed) return nullptr;
    int x1, y1;
    Place(x, y, width, 18, vertical, horizontal, &x1, &y1);
    const int x2 = x1 + width - 1, y2 = y1 + 17;
    if (face) View_Area_Add_Picture(area, face, x1, y1, x2, y2, WHITE_CI);
    if (anchor) Click_Area(area, x1, y1, x2, y2, flag, value);
    View_Area_Add_Line(area, x1, y1, x2, y1, frame_colour);
    View_Area_Add_Line(area, x2, y1, x2, y2, frame_colour);
    View_Area_Add_Line(area, x2, y2, x1, y2, frame_colour);
    View_Area_Add_Line(area, x1, y2, x1, y1, frame_colour);
    const char* caption = text ? text : "";
    const int   tw = Text_Width_In_Font(caption, 0);
    const int   tx = caption[0] ? x1 + ((width - 1) - (tw + 3)) / 2 : x1 + (width - 1) / 2;
    View_Area_Add_Text(area, tx, y1 + 14, caption, 0, text_colour, 0);
    Set_Last(x1, y1, x2, y2, anchor ? 1 : 0);
    Hover_Item item = {
        Sheet_State().escape_code, image, hover_image, x1,         x2, y1, y2, WHITE_CI, caption,
        anchor ? kSheet_Bold : 0,  tx,    y1 + 14,     text_colour};
    return Hover_Item_Record(item);
}

// A push button of the current area with a picture strip, style 18.
void Push_Button(int x, int y, int w, int h, const char* strip, int offset, int background,
                 const char* tooltip, int code, int* pressed, int* state) {
    View_Area_Add_Button(Sheet_Current_Area(), x, y, w, h, strip, offset, background, 18, tooltip,
                         code, pressed, state);
}

} // namespace

void Set_Force_Selection_Check(int (*available)()) {
    g_force_selection_check = available;
}

void Picture_Button(int area, int x, int y, int height, int width, int vertical, int horizontal,
                    const char* image, const char* inactive_image, int background, int* flag,
                    int value, const int* anchor) {
    int x1, y1;
    Place(x, y, width, height, vertical, horizontal, &x1, &y1);
    const int   x2 = x1 + width - 1, y2 = y1 + height - 1;
    const char* picture = anchor ? image : inactive_image;
    if (picture) View_Area_Add_Picture(area, picture, x1, y1, x2, y2, background);
    if (anchor) Click_Area(area, x1, y1, x2, y2, flag, value);
    Set_Last(x1, y1, x2, y2, anchor ? 1 : 0);
}

void Hover_Picture_Button(int area, int x, int y, int height, int width, int vertical,
                          int horizontal, const char* image, const char* inactive_image,
                          int background, int* flag, int value, const int* anchor,
                          const char* hover_image, const char* inactive_hover_image) {
    if (!Hover_State_Tables().installed) return;
    Picture_Button(area, x, y, height, width, vertical, horizontal, image, inactive_image,
                   background, flag, value, anchor);
    const Sheet_Draw_State& s = Sheet_State();
    Hover_Item              item = {s.escape_code,
                       anchor ? image : inactive_image,
                       anchor ? hover_image : inactive_hover_image,
                                    s.last_left,
                                    s.last_right,
                                    s.last_top,
                                    s.last_bottom,
                                    background,
                                    nullptr,
                                    0,
                                    0,
                                    0,
                                    BLACK_CI};
    Hover_Item_Record(item);
}

void Radio_Picture(int area, int x, int y, int value, int* selection, const char* const pictures[4],
                   int* state) {
    View_Area_Add_Radio(area, x + 20, y, nullptr, Sheet_Font_Flags(), Sheet_Text_Colour(), value,
                        selection, state);
    const bool  selected = selection && *selection == value;
    const bool  active = !state || *state != 0;
    const char* picture = pictures[(selected ? 0 : 1) + (active ? 0 : 2)];
    if (picture) View_Area_Add_Picture(area, picture, x, y - 10, x + 11, y + 1, WHITE_CI);
    Set_Last(x, y - 10, x + 11, y + 1, state ? *state : 1);
}

void Check_Picture(int area, int x, int y, int* value, const char* const pictures[4], int* state) {
    View_Area_Add_Check(area, x + 20, y, nullptr, Sheet_Font_Flags(), Sheet_Text_Colour(), value,
                        state);
    const bool  selected = value && *value != 0;
    const bool  active = !state || *state != 0;
    const char* picture = pictures[(selected ? 0 : 1) + (active ? 0 : 2)];
    if (picture) View_Area_Add_Picture(area, picture, x, y - 10, x + 11, y + 1, WHITE_CI);
    Set_Last(x, y - 10, x + 11, y + 1, state ? *state : 1);
}

void Framed_Text_Button(int area, int x, int y, int width, int vertical, int horizontal,
                        int text_colour, int frame_colour, const char* text, int* flag, int value,
                        const int* anchor) {
    if (!anchor) {
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        text_colour = Nearest_RGB_Color(198, 195, 198);
    }
    Text_Button(area, x, y, width, vertical, horizontal, text_colour, frame_colour, text, flag,
                value, anchor, nullptr, nullptr, nullptr);
}

Hover_Item* Bitmap_Text_Button(int area, int x, int y, int width, int vertical, int horizontal,
                               const char* text, int* flag, int value, const int* anchor) {
    if (anchor)
        return Text_Button(area, x, y, width, vertical, horizontal, BLACK_CI,
                           Nearest_RGB_Color(144, 144, 144), text, flag, value, anchor,
                           "textbuttonbg.bmp", "TextButtonBg.bmp", "TextButtonBg_ro.bmp");
    return Text_Button(area, x, y, width, vertical, horizontal, Nearest_RGB_Color(198, 195, 198),
                       Nearest_RGB_Color(196, 196, 196), text, flag, value, anchor,
                       "TextButtonBgInaktive.bmp", "TextButtonBgInaktive.bmp",
                       "TextButtonBgInaktive_ro.bmp");
}

int Delete_Load_Cases_Button(int x, int y, const char* tooltip, int code, int* pressed,
                             int* state) {
    if (Sheet_Current_Area() < 0) return Sheet_Current_Area();
    Push_Button(x, y, 51, 36, "DorGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228),
                tooltip, code, pressed, state);
    return Sheet_Draw_Text(x + 51, y + 12, ".... alle Lastkollektive löschen", state);
}

int Import_Host_Button(int x, int y, const char* label, int code, int* pressed, int* state) {
    const bool lit = state && *state != 0;
    // The activity flags of the sheet state outlive the page's items.
    int* active =
        (lit && Force_Selection_Available()) ? &Sheet_State().enabled : &Sheet_State().read_only;
    int run = x + 21;
    if (Sheet_Current_Area() >= 0) {
        const int p =
            x + Sheet_Draw_Text(x, y, label ? label : "Lagergrößen importieren aus ", nullptr);
        if (lit)
            View_Area_Add_Picture(Sheet_Current_Area(), "DorZT.bmp", p, y - 12, p + 55, y + 2,
                                  WHITE_CI);
        else
            Sheet_Draw_Text(p, y, "ZT-", active);
        run = p + 21 + Sheet_Draw_Text(p + 21, y, "Programmen ...", nullptr);
    } else if (lit) {
        View_Area_Add_Picture(Sheet_Current_Area(), "DorZT.bmp", x, y - 12, x + 55, y + 2,
                              WHITE_CI);
    }
    Push_Button(run + 3, y - 23, 51, 33, "DorGrImportButton.bmp", 0, WHITE_CI,
                "Werte aus KWS-Bauteil\nimportieren", code, pressed, active);
    return run - x + 54;
}

int Import_File_Button(int x, int y, const char* label, int code, int* pressed, int* state) {
    if (Sheet_Current_Area() < 0) return 54;
    char text[300];
    snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
    const int width = Sheet_Draw_Text(x, y, text, state);
    Push_Button(x + width + 3, y - 16, 51, 36, "DorGrImportButton.bmp", 76, WHITE_CI,
                "Werte aus ASCII-Datei\nimportieren", code, pressed, state);
    return width + 54;
}

void File_Explorer_Button(int x, int y, int code, int* pressed, int* state) {
    Push_Button(x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240), "Datei suchen",
                code, pressed, state);
}
