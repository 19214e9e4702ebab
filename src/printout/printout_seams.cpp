#include "printout/printout_seams.h"

#include "nad/nad_citation.h"

int Printout_Output_Style() {
    return 338;
}

const char* Printout_Program_Version(const char* folder) {
    return Read_Program_Version(folder);
}
