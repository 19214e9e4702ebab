#include "model/design_settings.h"

#include "host/services/current_object.h"
#include "nad/nad_citation.h"

void Set_Check_Context(int flag) {
    Code_Edition_Flag = flag;
    Frame_Set_Code_Edition_Flag(flag);
}

void Frame_Set_Code_Edition_Flag(int flag) {
    Set_Code_Edition_Flag(flag);
}

int Frame_Code_Edition_Flag() {
    return Get_Code_Edition_Flag();
}

int Frame_Application_Number() {
    return CurOb_Application_Number();
}
