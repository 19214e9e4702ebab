#include "nad/nad_print_seams.h"

void NAD_Seam_Ec5_Print(FILE*) {}
