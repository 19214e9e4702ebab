#include "printout/printout_seams.h"

#include "base/editions.h"
#include "host/gfx/colour.h"
#include "host/viewer/quick_zoz.h"

#include "printout/plot_state.h"

int Printout_Output_Style() {
    return ZOZ_Output_Style();
}

const char* Printout_Program_Version(const char* folder) {
    return Read_Program_Version(folder);
}

int Printout_Nearest_Screen_Colour(int r, int g, int b) {
    return Nearest_RGB_Color(r, g, b);
}

int Printout_Quick_ZOZ_View(const char* base_path, const char* file_name) {
    return Quick_ZOZ_View(base_path, file_name);
}
