#include "pages/widgets.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/gfx/colour.h"
#include "sketch/screen_palette.h"
#include "sketch/sketch_numbers.h"
#include "views/view_items.h"

namespace {

constexpr int kHand_Pointer = 18;
constexpr int kLabel_Char_Width = 6;

// A button routine's record: the flag it registered last, and what the view
// area stores there when the user clicks one of its click areas. The click
// areas carry an int, so each flag is known by its number in g_flags (1 on);
// 0 stands for no flag.
struct Click_Record {
    int registered = 0;
    int clicked = 0;
};

Click_Record      g_picture_record; // shared by every Add_Picture_Button
Click_Record      g_updown_upper, g_updown_lower;
Click_Record      g_work_record;
Click_Record      g_click_record;
std::vector<int*> g_flags;

int Flag_Number(int* flag) {
    if (flag == nullptr) return 0;
    for (size_t i = 0; i < g_flags.size(); ++i)
        if (g_flags[i] == flag) return static_cast<int>(i) + 1;
    g_flags.push_back(flag);
    return static_cast<int>(g_flags.size());
}

// A click recorded for this flag at the last build turns into flag := value;
// a click of another button stays for that button.
void Take_Click(Click_Record& record, int* flag, int value) {
    const int number = Flag_Number(flag);
    if (number != 0 && record.clicked == number) {
        *flag = value;
        record.clicked = 0;
    }
    record.registered = number;
}

bool Has_Text(const char* text) {
    return text != nullptr && text[0] != '\0';
}

void Picture_Button(Click_Record& record, const char* picture, int area, int x, int y, int* flag,
                    const char* text, bool label) {
    Take_Click(record, flag, 1);
    const Screen_Palette& p = Screen_Colours();
    View_Area_Add_Picture(area, picture, x - 20, y - 9, x - 7, y + 4, p.white);
    int right = x - 7;
    if (Has_Text(text) && label) {
        View_Area_Add_Text(area, x, y, text, p.font_text, p.black, 0);
        right += kLabel_Char_Width * static_cast<int>(strlen(text));
    }
    View_Area_Add_Click_Area(area, x - 20, y - 9, right, y + 4, record.registered, &record.clicked);
    View_Area_Set_Click_Style(area, kHand_Pointer);
    if (Has_Text(text)) Set_View_Info_Text(area, text, p.font_text, p.black, 0);
}

// The colours of the utilisation bar, made once.
struct Bar_Colours {
    bool ready = false;
    int  background = 0, frame = 0, red = 0;
    int  ramp[10]{};
};

const Bar_Colours& Bar() {
    static Bar_Colours c;
    if (!c.ready) {
        c.background = Nearest_RGB_Color(220, 220, 220);
        c.frame = Nearest_RGB_Color(120, 120, 120);
        c.red = Nearest_RGB_Color(255, 0, 0);
        // Light in the middle rows, dark at the edges: a shaded tube.
        const int g[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
        for (int i = 0; i < 10; ++i) c.ramp[i] = Nearest_RGB_Color(0, g[i], 0);
        c.ready = true;
    }
    return c;
}

} // namespace

double* Clamp_Non_Negative(double* value) {
    if (value != nullptr && *value < 0.0) *value = 0.0;
    return value;
}

double* Clamp_At_Least_One(double* value) {
    if (value != nullptr && *value < 1.0) *value = 1.0;
    return value;
}

double* Clamp_Unit_Interval(double* value) {
    if (value == nullptr) return value;
    if (*value < 0.0) *value = 0.0;
    if (*value > 1.0) *value = 1.0;
    return value;
}

double* Make_Absolute(double* value) {
    if (value != nullptr && *value < 0.0) *value = -*value;
    return value;
}

void Clamp_Non_Negative_Cb(double* value) {
    Clamp_Non_Negative(value);
}

void Refuse_Negative(int area) {
    View_Area_Set_Number_Range(area, 0.0, kNumber_Field_Limit);
}
void Clamp_At_Least_One_Cb(double* value) {
    Clamp_At_Least_One(value);
}
void Clamp_Unit_Interval_Cb(double* value) {
    Clamp_Unit_Interval(value);
}
void Make_Absolute_Cb(double* value) {
    Make_Absolute(value);
}

void Add_Picture_Button(int area, int x, int y, int* flag, const char* text, int no_label) {
    Picture_Button(g_picture_record, "act_but.bmp", area, x, y, flag, text, no_label == 0);
}

void Add_Work_Button(int area, int x, int y, int* state, const char* text) {
    Picture_Button(g_work_record, "work_but.bmp", area, x, y, state, text, true);
}

void Add_Updown_Button(int area, int x, int y, int* state) {
    Take_Click(g_updown_upper, state, 1);
    Take_Click(g_updown_lower, state, 2);
    View_Area_Add_Picture(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    View_Area_Add_Click_Area(area, x, y - 12, x + 15, y - 3, g_updown_upper.registered,
                             &g_updown_upper.clicked);
    View_Area_Add_Click_Area(area, x, y - 3, x + 15, y + 5, g_updown_lower.registered,
                             &g_updown_lower.clicked);
}

void Add_Click_Button(int area, int x1, int y1, int x2, int y2, int* flag, const char* text) {
    Take_Click(g_click_record, flag, 1);
    View_Area_Add_Click_Area(area, x1, y1, x2, y2, g_click_record.registered,
                             &g_click_record.clicked);
    if (Has_Text(text)) {
        const Screen_Palette& p = Screen_Colours();
        View_Area_Set_Click_Style(area, kHand_Pointer);
        Set_View_Info_Text(area, text, p.font_text, p.black, 0);
    }
}

void Reset_Button_Clicks() {
    g_picture_record = g_updown_upper = g_updown_lower = g_work_record = g_click_record =
        Click_Record{};
    g_flags.clear();
}

void Draw_Utilisation_Bar(int area, int x, int y, double u) {
    const Bar_Colours& c = Bar();
    View_Area_Add_Box(area, x, y - 9, x + 100, y, c.background);
    View_Area_Add_Line(area, x, y - 9, x + 100, y - 9, c.frame);
    View_Area_Add_Line(area, x, y, x + 100, y, c.frame);
    View_Area_Add_Line(area, x + 101, y - 9, x + 101, y, c.frame);
    View_Area_Add_Line(area, x - 1, y - 9, x - 1, y, c.frame);
    if (u >= 0.0 && u <= 1.0) {
        const int w = Round_Pixel(100.0 * u);
        for (int i = 0; i < 10; ++i)
            View_Area_Add_Line(area, x, y - 9 + i, x + w, y - 9 + i, c.ramp[i]);
    } else {
        // Above 1, below 0 or not a number: not a utilisation to draw.
        View_Area_Add_Box(area, x, y - 8, x + 100, y - 1, c.red);
        View_Area_Add_Text(area, x + 2, y - 2, "xxxxxxxxxxxx", 0, WHITE_CI, 0);
    }
}

const char* Force_Import_Tooltip() {
    static char       buffer[128];
    static const char kText[] = "Schnittgrößenimport aus\nZT-VELO² (2D-Rahmen)\n"
                                "ZT-RIGO² (3D-Stabtragwerk)\nZT-KONTI (Durchlaufträger)";
    static_assert(sizeof kText <= sizeof buffer);
    memcpy(buffer, kText, sizeof kText);
    return buffer;
}

int Next_Text_X(int area, int at) {
    return std::max(at, View_Area_Last_Right(area) + kRow_Gap);
}

int Next_Field_X(int area, int at) {
    return std::max(at, View_Area_Last_Right(area) + kRow_Gap + kView_Field_Left);
}

int Next_Mark_X(int area, int at) {
    return std::max(at, View_Area_Last_Right(area) + kRow_Gap + kView_Mark_Left);
}
