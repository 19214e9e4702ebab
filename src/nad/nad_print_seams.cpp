#include "nad/nad_print_seams.h"

int NAD_Seam_EC0_Print(FILE*) {
    return 0;
}

void NAD_Seam_Print_Selected_EC2(FILE*) {}

void NAD_Seam_Ec5_Print(FILE*) {}

void NAD_Seam_Ec6_Print(FILE*) {}

int NAD_Seam_EC9_Print(FILE*) {
    return 0;
}
