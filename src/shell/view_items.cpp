#include "shell/view_items.h"

#include <cstdlib>

void View_Items_Free(View_Item* item) {
    while (item != nullptr) {
        View_Item* next = item->next;
        if (item->owns_text) free(item->text);
        free(item->second_text);
        delete item;
        item = next;
    }
}

void View_Items_Draw(int, int, int) {}

int View_Items_Click(int) {
    return 0;
}
