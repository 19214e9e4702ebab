#include "weld/weld_group_sketch.h"

#include "weld/weld_group_sketch_print.h"

namespace {

Weld_Group_Sketch_Service g_service = Weld_Default_Group_Sketch_Service();

} // namespace

Weld_Group_Sketch_Service Weld_Default_Group_Sketch_Service() {
    Weld_Group_Sketch_Service s;
    s.draw = Print_Weld_Group_Sketch;
    return s;
}

void Weld_Set_Group_Sketch_Service(const Weld_Group_Sketch_Service* service) {
    g_service = service ? *service : Weld_Group_Sketch_Service{};
}

const Weld_Group_Sketch_Service& Weld_Get_Group_Sketch_Service() {
    return g_service;
}
