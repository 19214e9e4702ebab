#include "sectioncheck/design_check_settings.h"

#include "profiles/section_setup.h"

namespace {

constexpr double kDefault_C = 1.2;

struct Settings {
    double C = kDefault_C;
    int    symbol_switch = 0;
    int    model = kSection_Model_Automatic;
};

Settings g;

} // namespace

double Get_Elastic_Constant_C() {
    return g.C;
}

double Set_Elastic_Constant_C(double x) {
    const double previous = g.C;
    g.C = x > 0 ? x : kDefault_C;
    return previous;
}

int Get_Symbol_Switch() {
    return g.symbol_switch;
}

int Set_Symbol_Switch(int value) {
    const int previous = g.symbol_switch;
    g.symbol_switch = value;
    return previous;
}

int Get_Section_Computation_Model() {
    return g.model;
}

int Set_Section_Computation_Model(int model) {
    const int previous = g.model;
    if (model != previous) {
        g.model = model;
        Invalidate_Cached_Section();
    }
    return previous;
}

void Reset_Design_Check_Settings() {
    g = Settings{};
}
