#include "host/ui/table_view.h"

#include <algorithm>
#include <new>
#include <variant>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/prop_sheet.h"
#include "host/viewer/zoz_document.h"

namespace {

constexpr int kRow = 16;      // pixels a row
constexpr int kFont = 0x1000; // the sheet font
constexpr int kOk = 1;

bool              g_colours_set = false;
ZOZ_Table_Colours g_colours{};

const ZOZ_Table_Colours& Colours() {
    if (!g_colours_set) {
        g_colours = {{Nearest_RGB_Color(255, 255, 255), Nearest_RGB_Color(230, 238, 248)},
                     GetKWSColor(-1),
                     BLACK_CI};
        g_colours_set = true;
    }
    return g_colours;
}

void Paint_Rows(int, int, int sy, int x1, int y1, int x2, int y2, void* data) {
    const auto* t = static_cast<const ZOZ_Table*>(data);
    const int   colour = pxQFgc(nullptr);
    int         vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    const ZOZ_Table_Colours& c = Colours();
    pxFgc(c.background[0]);
    pxRect(x1, y1, x2, y2);
    Pop_RFont(kFont);
    const int first = std::max(0, sy / kRow);
    for (int i = first; i < static_cast<int>(t->rows.size()); ++i) {
        const int top = y1 + 3 + i * kRow - sy;
        if (top > y2) break;
        pxFgc(c.background[i % 2]);
        pxRect(x1, top, x2, top + kRow - 1);
        pxFgc(c.text);
        pxText(x1 + 6, top + kRow - 4, t->rows[i].c_str(), -1);
    }
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
}

} // namespace

ZOZ_Table* readZOZTableFromFILE(FILE* file) {
    if (file == nullptr) return nullptr;
    std::string bytes;
    char        chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    Zoz_Document doc;
    Zoz_Message  error;
    Zoz_Read_Document(bytes, doc, error); // what was read before an error still counts
    for (const Zoz_Block& b : doc.blocks) {
        const auto* t = std::get_if<Zoz_Table>(&b.item);
        if (t == nullptr) continue;
        auto* table = new (std::nothrow) ZOZ_Table;
        if (table == nullptr) return nullptr;
        table->captions = t->caption_lines;
        for (const Zoz_Text_Line& row : t->rows) table->rows.push_back(row.bytes);
        return table;
    }
    return nullptr;
}

void deleteZOZTable(ZOZ_Table* table) {
    delete table;
}

int getZOZTableColours(ZOZ_Table_Colours* colours) {
    if (colours == nullptr) return 0;
    *colours = Colours();
    return 1;
}

void setZOZTableColours(const ZOZ_Table_Colours* colours) {
    if (colours == nullptr) return;
    g_colours = *colours;
    g_colours_set = true;
}

int ZOZTablePropSheet(const ZOZ_Table* table, const char* title, const ZOZ_Table_Sheet* sheet) {
    if (table == nullptr || sheet == nullptr) return -1;
    if (!Screen_Is_Open()) return 0;
    int x1 = sheet->x1, y1 = sheet->y1, x2 = sheet->x2, y2 = sheet->y2;
    if (x2 - x1 < 120) x2 = x1 + 120;
    if (y2 - y1 < 120) y2 = y1 + 120;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title != nullptr ? title : "", 4, 1);
    Set_Windows_Break_Button(kOk);
    Set_Windows_OK_Button(kOk);
    // The rows above the button, with room for the slider on the right.
    const int ax1 = x1 + 10, ay1 = y1 + 34, ax2 = x2 - 30, ay2 = y2 - 44;
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 1, 0, 10, 10, Paint_Rows,
                                               const_cast<ZOZ_Table*>(table), 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    const int height = static_cast<int>(table->rows.size()) * kRow + 6;
    Resize_Origin_of_Scrollable_Area_PS(area, ax2 - ax1, height);
    Change_Activity_PS(slider, height > ay2 - ay1 ? 1 : -1);
    const int bx = (x2 - x1) / 2 - 16;
    Add_Single_Button_to_PS(bx, y2 - y1 - 34, 1, SYMBOLIC_OK_RASTER, kOk);
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kOk || code == 0) break;
    }
    Undefine_Prop_Sheet();
    return 0;
}
