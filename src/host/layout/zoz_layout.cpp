#include "host/layout/zoz_layout.h"

#include <cstdarg>
#include <vector>

#include "host/services/stdio_table.h"

namespace {

// Store/restore bookkeeping of one open document.
struct Slot_Record {
    FILE* file;
    int   pending;  // bit s: slot s stored and not yet restored
    int   restored; // bit s: slot s restored at least once since its last store
    int   broken;   // bit s: slot s broke the pairing rule
};

std::vector<Slot_Record>& Records() {
    static std::vector<Slot_Record> records;
    return records;
}

Slot_Record& Record_Of(FILE* file) {
    for (auto& r : Records())
        if (r.file == file) return r;
    Records().push_back({file, 0, 0, 0});
    return Records().back();
}

// Formats a directive and writes it through the stream slot in one piece.
__attribute__((format(printf, 2, 3))) int Emit(FILE* file, const char* format, ...) {
    if (!file) return -1;
    char    text[512];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0 || n >= static_cast<int>(sizeof text)) return -1;
    return KWS_STDIO_FCT->fprintf_fn(file, "%s", text) < 0 ? -1 : 0;
}

bool Valid_Slot(int slot) {
    return slot >= 0 && slot < kZOZ_Y_Slots;
}

} // namespace

int ZOZ_reserveSpaceCM(FILE* file, float cm) {
    return Emit(file, "\n#RESERVESPACE\n%.6g\n", static_cast<double>(cm));
}

int ZOZ_setYPositionCM(FILE* file, int mode, float cm) {
    return Emit(file, "\n#SETYPOS\n%d %.6g\n", mode, static_cast<double>(cm));
}

int ZOZ_storeYPosition(FILE* file, int slot) {
    if (!file || !Valid_Slot(slot)) return -1;
    if (Emit(file, "\n#STOREYPOS\n%d\n", slot) != 0) return -1;
    Slot_Record& r = Record_Of(file);
    // A second store before a restore leaves the first one without its pair.
    if (r.pending & (1 << slot)) r.broken |= 1 << slot;
    r.pending |= 1 << slot;
    r.restored &= ~(1 << slot);
    return 0;
}

int ZOZ_restoreYPosition(FILE* file, int slot) {
    if (!file || !Valid_Slot(slot)) return -1;
    if (Emit(file, "\n#RESTOREYPOS\n%d\n", slot) != 0) return -1;
    Slot_Record& r = Record_Of(file);
    // A slot may be restored several times after its store (restore, then pop);
    // what counts is that a store came first.
    const int bit = 1 << slot;
    if (!((r.pending | r.restored) & bit)) r.broken |= bit;
    r.pending &= ~bit;
    r.restored |= bit;
    return 0;
}

int ZOZ_setMarginsCM(FILE* file, int mode, float left, float right) {
    return Emit(file, "\n#SETMARGINS\n%d %.6g %.6g\n", mode, static_cast<double>(left),
                static_cast<double>(right));
}

int ZOZ_setMarginsChar(FILE* file, int mode, float margin, int columns, int gap, int columns2) {
    return Emit(file, "\n#SETMARGINSCHAR\n%d %.6g %d %d %d\n", mode, static_cast<double>(margin),
                columns, gap, columns2);
}

int ZOZ_resetMaxMargin(FILE* file) {
    return Emit(file, "\n#RESETMAXMARGIN\n");
}

int ZOZ_pushMargins(FILE* file) {
    return Emit(file, "\n#PUSHMARGINS\n");
}

int ZOZ_popMargins(FILE* file, int flags) {
    return Emit(file, "\n#POPMARGINS\n%d\n", flags);
}

int ZOZ_setFlags(FILE* file, int word) {
    return Emit(file, "\n#SETFLAGS\n %d\n\n", word);
}

int ZOZ_setLayout(FILE* file, int layout) {
    return Emit(file, "\n#SETLAYOUT\n%d\n", layout);
}

int ZOZ_setBookmark(FILE* file, int code, const char* text) {
    if (!file) return -1;
    // The text stands on one line between « and »; a line break would end it.
    char line[512];
    int  n = 0;
    for (const char* p = text ? text : ""; *p && n < static_cast<int>(sizeof line) - 1; ++p)
        line[n++] = (*p == '\n' || *p == '\r') ? ' ' : *p;
    line[n] = '\0';
    return Emit(file, "\n#BOOKMARK\n%d\n«%s»\n", code, line);
}

int ZOZ_setConvertionFlags(FILE* file, int flags) {
    return Emit(file, "\n#SETCONVFLAGS\n%d\n", flags);
}

int ZOZ_Layout_Check_Document(FILE* file) {
    auto& records = Records();
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->file != file) continue;
        const int result = (it->broken | it->pending) & ((1 << kZOZ_Y_Slots) - 1);
        records.erase(it);
        return result;
    }
    return 0;
}

void ZOZ_Layout_Forget_Document(FILE* file) {
    ZOZ_Layout_Check_Document(file); // the check forgets what it checked
}
