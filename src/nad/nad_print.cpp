#include "nad/nad_print.h"

#include "nad/nad_app_masks.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec6_print.h"
#include "nad/nad_ec9_print.h"

int NAD_Print_EC0_If_Any_Rule(FILE* printout) {
    const int any = NAD_Rule_Count_EC0() + NAD_Rule_Count_EC2() + NAD_Rule_Count_EC3() +
                    NAD_Rule_Count_EC5() + NAD_Rule_Count_EC6() + NAD_Rule_Count_EC9();
    if (any == 0) return 0;
    return NAD_EC0_Print(printout);
}

int NAD_Print_All_Parts(FILE* printout) {
    int result = 0;
    if (NAD_Rule_Count_EC2()) NAD_Print_Selected_EC2(printout);
    if (NAD_Rule_Count_EC3()) NAD_Print_Selected_EC3(printout);
    if (NAD_Rule_Count_EC5()) NAD_Ec5_Print(printout);
    if (NAD_Rule_Count_EC6()) NAD_Ec6_Print(printout);
    if (NAD_Rule_Count_EC9()) result = NAD_EC9_Print(printout);
    return result;
}
