#include "pages/wrapped_text.h"

#include <string>

#include "model/user_comment.h"
#include "views/screen_utils.h"
#include "views/view_items.h"

void View_Area_Add_Wrapped_Text(int area, int x, int width, int* y, const char* text, int font,
                                int colour, int step) {
    if (!text || !y) return;
    const auto width_of = [font](const char* line, size_t n) {
        return Text_Width_In_Font(std::string(line, n).c_str(), font);
    };
    size_t start = 0;
    while (text[start]) {
        size_t end = 0, next = 0;
        Next_Wrapped_Line(text, start, width, width_of, &end, &next);
        if (end > start)
            View_Area_Add_Text(area, x, *y, std::string(text + start, end - start).c_str(), font,
                               colour, 0);
        *y += step;
        start = next;
    }
}
