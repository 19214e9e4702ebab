#include "meshtools/mesh_driver.h"

#include <cmath>
#include <cstdio>

#include "base/run_mode.h"
#include "base/safe_file.h"
#include "host/gfx/screen.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"
#include "meshtools/advancing_front.h"
#include "meshtools/front_setup.h"
#include "meshtools/mesh_files.h"
#include "meshtools/net_smoothing.h"
#include "meshtools/size_field.h"
#include "views/screen_utils.h"

namespace {

constexpr int    kAttempts = 3;
constexpr double kCoarser = 0.98;
constexpr double kMin_Refinement = 0.7;

struct Driver_State {
    Mesh_Front_Hook hook = nullptr;
    double          factors[kAttempts] = {};
    int             attempts = 0;
    bool            window = false; // the mesh window is defined
};
Driver_State& D() {
    static Driver_State d;
    return d;
}

// How an attempt ended.
enum class Attempt { Written, Retry, Fail };

void Close_Window() {
    Mesh_Generator_State& s = Mesh_State();
    if (s.progress_slot >= 0) Progress_Box_Close(s.progress_slot);
    s.progress_slot = -1;
    if (D().window) Undefine_Prop_Sheet();
    D().window = false;
}

void End_Attempt() {
    Mesh_Free_All();
    Close_Window();
}

void Fatal_Mesh_Box() {
    if (Frame_Refresh_Mode()) {
        fprintf(stderr, "Fataler Fehler bei der Netzgenerierung!\n"
                        "Das Netz kann nicht erzeugt werden!\n");
        return;
    }
    Init_Message();
    Set_Message_Title("Fataler Fehler");
    Fill_Message("Fataler Fehler bei der Netzgenerierung!");
    Fill_Message("Das Netz kann nicht erzeugt werden!");
    Draw_Message();
}

// Loop polygons, size fields and boundary nodes of every area; false (the
// attempt refused) when the preparation refuses an area or a line.
bool Prepare_Areas() {
    Mesh_Generator_State& s = Mesh_State();
    for (AREA& area : s.areas) {
        if (Mesh_Area_Polygons(&area) != 0 || Mesh_New_Size_Matrix(&area) != 0) return false;
        Mesh_Count_Uses(&area);
        s.total_area += area.net_area;
    }
    for (LINE& line : s.lines)
        if (line.valid) Mesh_New_Size_Vector(&line);
    for (AREA& area : s.areas) {
        Mesh_Lines_To_Matrix(&area);
        Mesh_Gap_Rays(&area);
        Mesh_Point_Line_Limits(&area);
        Mesh_Point_Point_Limits(&area);
        Mesh_Size_Gradation(&area);
        Mesh_Matrix_To_Lines(&area);
    }
    Mesh_Make_Point_Nodes();
    for (LINE& line : s.lines) {
        if (line.use_count <= 0) continue;
        if (Mesh_Place_Line_Nodes(&line) != 0) return false;
        if (s.node_count > s.max_nodes) {
            Mesh_Message("Generate_Mesh: mehr als %d Randknoten\n", s.max_nodes);
            return false;
        }
    }
    return true;
}

// Meshes every area in table order; stops at the first that fails.
void Mesh_Areas() {
    Mesh_Generator_State& s = Mesh_State();
    for (AREA& area : s.areas) {
        s.xmin = area.outer.xmin;
        s.xmax = area.outer.xmax;
        s.ymin = area.outer.ymin;
        s.ymax = area.outer.ymax;
        s.current_area = &area;
        area.first_node = nullptr;
        area.first_element = nullptr;
        Mesh_Build_Grid();
        if (Mesh_Init_Front(&area) != 0) {
            s.error = 1;
            s.refused = 1;
            return;
        }
        Mesh_Advance_Front();
        if (!s.error && D().hook != nullptr && D().hook(&area) != 0) s.error = 1;
        if (s.error) return;
        Check_Net(&area);
        if (s.error) return;
        Smooth_Net_All(&area);
        if (s.error) return;
    }
}

Attempt Run_Attempt(const char* path, double refinement) {
    Mesh_Generator_State& s = Mesh_State();
    s.refinement = refinement;
    s.error = 0;
    s.refused = 0;
    s.next_node_number = 1;
    s.next_element_number = 1;
    s.covered_area = 0.0;
    s.total_area = 0.0;
    FILE* f = Open_Untrusted_For_Reading(path);
    if (f == nullptr) {
        Mesh_Message("Dateieröffnungsfehler: %s\n", path);
        return Attempt::Fail;
    }
    const bool read =
        Mesh_Read_Points(f) == 0 && Mesh_Read_Lines(f) == 0 && Mesh_Read_Areas(f) == 0;
    fclose(f);
    if (!read) {
        Mesh_Free_All();
        return Attempt::Fail;
    }
    if (s.areas.empty()) {
        Mesh_Message("Generate_Mesh: %s enthält keine Flächen\n", path);
        Mesh_Free_All();
        return Attempt::Fail;
    }
    Mesh_Open_Window();
    if (!Prepare_Areas()) {
        End_Attempt();
        return Attempt::Fail;
    }
    s.log_level = 0;
    if (!Frame_Refresh_Mode())
        s.progress_slot = Progress_Box_Open(NPIXEL_X / 2 - 150, s.window_top + 40, 300, 0);
    Mesh_Areas();
    Mesh_Free_Size_Data();
    if (s.error) {
        const bool refused = s.refused != 0;
        End_Attempt();
        return refused ? Attempt::Fail : Attempt::Retry;
    }
    Mesh_Renumber();
    const int written = Write_Mesh(path);
    if (written != 0) Mesh_Message("Generate_Mesh: %s kann nicht geschrieben werden\n", path);
    End_Attempt();
    return written == 0 ? Attempt::Written : Attempt::Fail;
}

} // namespace

void Mesh_Make_Point_Nodes() {
    Mesh_Generator_State& s = Mesh_State();
    for (POINT& p : s.points) {
        if (p.use_count <= 0) {
            p.node_number = 0;
            p.node = nullptr;
            continue;
        }
        p.node_number = s.next_node_number++;
        p.node = Mesh_New_Node();
        p.node->number = p.node_number;
        p.node->x = p.x;
        p.node->y = p.y;
        p.node->point = &p;
    }
}

void Mesh_Open_Window() {
    Mesh_Generator_State& s = Mesh_State();
    int                   width = 320, height = 60;
    const char*           title = "Netzgenerierung";
    if (s.show) {
        width = static_cast<int>(0.75 * NPIXEL_X);
        height = static_cast<int>(0.75 * NPIXEL_Y);
        title = "Hit any key to quit";
    }
    s.window_left = (NPIXEL_X - width) / 2;
    s.window_top = (NPIXEL_Y - height) / 2;
    s.window_right = s.window_left + width;
    s.window_bottom = s.window_top + height;
    if (Frame_Refresh_Mode() || D().window) return;
    pxFlsh();
    pxBuff(-1);
    Define_Prop_Sheet(s.window_left, s.window_top, s.window_right, s.window_bottom, 1, 0, title, 18,
                      1);
    D().window = true;
    Activate_Prop_Sheet();
    pxBuff(1);
    pxFlsh();
}

int Generate_Mesh(const char* path, double refinement, int show) {
    Driver_State& d = D();
    d.attempts = 0;
    if (path == nullptr) return 0;
    if (std::isnan(refinement)) {
        Mesh_Message("Generate_Mesh: Verfeinerungsfaktor ungültig\n");
        return 0;
    }
    Mesh_Generator_State& s = Mesh_State();
    s.show = show;
    double r = refinement;
    for (int left = kAttempts; left > 0; --left) {
        const double factor = r > kMin_Refinement ? r : kMin_Refinement;
        d.factors[d.attempts++] = factor;
        const Attempt a = Run_Attempt(path, factor);
        if (a == Attempt::Written) return 1;
        if (a == Attempt::Fail) break;
        r = kCoarser * factor;
    }
    Fatal_Mesh_Box();
    return 0;
}

void Mesh_Set_Front_Hook(Mesh_Front_Hook hook) {
    D().hook = hook;
}

const double* Mesh_Attempt_Factors(int* count) {
    if (count != nullptr) *count = D().attempts;
    return D().factors;
}
