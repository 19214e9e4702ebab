#include "shell/connection_sketch.h"

#include "printout/paragraph.h"
#include "shell/text_markup.h"

// Until the sketch is drawn, the input protocol says so instead of leaving a
// silent gap where the engineer expects the drawing.
void Draw_Connection_Sketch(const Weld_Component* r, FILE* printout) {
    if (!r || !printout) return;
    ZOZ_Para_Printf(printout, "%sSkizze des Anschlusses noch nicht verfügbar\n", Line_Prefix);
}
