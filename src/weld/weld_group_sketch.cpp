#include "weld/weld_group_sketch.h"

namespace {

Weld_Group_Sketch_Service g_service;

} // namespace

void Weld_Set_Group_Sketch_Service(const Weld_Group_Sketch_Service* service) {
    g_service = service ? *service : Weld_Group_Sketch_Service{};
}

const Weld_Group_Sketch_Service& Weld_Get_Group_Sketch_Service() {
    return g_service;
}
