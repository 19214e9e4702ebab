// Test stand-ins for what the profile takes from its neighbours: a small
// profile library of a few catalogue records, a grade check that accepts every
// grade, a printout and message-box capture and a recording thin-walled model.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "profiles/profil.h"
#include "profiles/profile_names.h"
#include "profiles/profile_services.h"

namespace profile_fixture {

// One library record: the 27 table values e0..e26 in cm units.
struct Entry {
    const char* name;
    int         family; // library family of the name
    double      e[27];
};

// HE 280 A and IPE 200 (catalogue values: h, b, t_w, t_f, A, centroid, I_y,
// I_z, W_pl, I_T, I_w, r), an angle with a principal-axis tangent of 0.5 and
// two tubes, hot-finished (w) and cold-formed (k).
inline const Entry kEntries[] = {
    {"HE280A", 0, {27.0, 28.0, 0.8,  1.3, 97.3, 0, 13.5, 14.0,  0, 13670, 4763,   0,   0, 13670,
                   0,    0,    1112, 0,   4763, 0, 0,    518.1, 0, 62.1,  785400, 2.4, 0}},
    {"IPE200", 0, {20.0, 10.0, 0.56,  0.85, 28.5,  0, 10.0, 5.0,   0, 1943, 142.4, 0,   0, 1943,
                   0,    0,    220.6, 0,    142.4, 0, 0,    44.61, 0, 6.98, 12990, 1.2, 0}},
    {"L150X100X10", 4, {15.0, 10.0, 1.0, 1.0, 24.2, 0, 10.2, 2.34, 0.5, 552,  198, 0,   0,   637,
                        0,    0,    0,   0,   112,  0, 0,    0,    0,   8.07, 0,   1.3, 0.65}},
    {"R 88.9 x 5.0(w)", 6, {8.89, 0, 0.5,  0, 13.2, 0, 4.445, 4.445, 0, 116, 116, 0, 0, 116,
                            0,    0, 35.2, 0, 116,  0, 0,     35.2,  0, 232, 0,   0, -1}},
    {"R 88.9 x 5.0(k)", 6, {8.89, 0, 0.5,  0, 13.2, 0, 4.445, 4.445, 0, 116, 116, 0, 0, 116,
                            0,    0, 35.2, 0, 116,  0, 0,     35.2,  0, 232, 0,   0, -1}},
};

inline const Entry* Find(const char* name) {
    for (const Entry& e : kEntries)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

inline const Profile_Table_Entry* Find_Table(const char* name) {
    return reinterpret_cast<const Profile_Table_Entry*>(Find(name));
}

inline double Table_Value(const Profile_Table_Entry* e, int i) {
    return reinterpret_cast<const Entry*>(e)->e[i];
}

inline int Kind_Index(const char* name) {
    const Entry* e = Find(name);
    if (e) return e->family;
    char trimmed[64];
    Profil_Copy_Name(trimmed, name);
    Profil_Trim(trimmed);
    e = Find(trimmed);
    return e ? e->family : -1;
}

inline int  g_library_setups = 0;
inline void Count_Setup() {
    ++g_library_setups;
}

// Installs the library records, without the host's profile manager.
inline void Install_Library() {
    Profil_Library_Services lib;
    lib.find_table_record = Find_Table;
    lib.table_value = Table_Value;
    lib.kind_index = Kind_Index;
    lib.enable_catalox = Count_Setup;
    Profil_Set_Library_Services(&lib);
    Reset_Profile_Library_State();
}

// A grade check that accepts every grade and remembers the thickness.
inline double g_checked_thickness = -1;
inline int    Accept_Grade(Profil_Material*, double t, FILE*, int, const char*) {
       g_checked_thickness = t;
       return 0;
}

inline void Install_Grade_Check() {
    g_checked_thickness = -1;
    Profil_Material_Services m;
    m.check = Accept_Grade;
    Profil_Set_Material_Services(&m);
}

// Printout and message boxes go into these texts.
inline std::string g_printout;
inline std::string g_messages;
inline void        Capture_Printout(FILE*, const char* text) {
           g_printout += text;
}
inline void Capture_Message(const char* text) {
    g_messages += text;
    g_messages += '\n';
}
inline const char* Alarm() {
    return "<ALARM>";
}

inline void Install_Capture() {
    g_printout.clear();
    g_messages.clear();
    Profil_Shell_Services s;
    s.printout_text = Capture_Printout;
    s.message_box = Capture_Message;
    s.markup_alarm = Alarm;
    Profil_Set_Shell_Services(&s);
}

// A non-null printout handle; the capture never writes to it.
inline FILE* Printout_Handle() {
    static FILE* f = std::fopen("/dev/null", "w");
    return f;
}

// The recording thin-walled model (cm).
struct Node {
    int    number;
    double y, z;
};
struct Line {
    int              number, type, a, e;
    Profil_Line_Data d;
};
inline std::vector<Node> g_nodes;
inline std::vector<Line> g_lines;
inline int               g_resets = 0;

inline int Reset_Model() {
    ++g_resets;
    g_nodes.clear();
    g_lines.clear();
    return 0;
}
inline void Add_Node(int n, double y, double z) {
    g_nodes.push_back({n, y, z});
}
inline void Add_Line(int n, int type, int a, int e, const Profil_Line_Data* d) {
    g_lines.push_back({n, type, a, e, d ? *d : Profil_Line_Data{}});
}

// Records the outline only: there is no analysis behind it.
inline void Install_Recorder() {
    g_nodes.clear();
    g_lines.clear();
    g_resets = 0;
    Profil_Solver_Services s;
    s.reset_section = Reset_Model;
    s.add_node = Add_Node;
    s.add_line = Add_Line;
    Profil_Set_Solver_Services(&s);
}

// No thin-walled solver at all: every slot empty.
inline void Install_No_Solver() {
    const Profil_Solver_Services none;
    Profil_Set_Solver_Services(&none);
}

inline const Node* Node_Number(int n) {
    for (const Node& x : g_nodes)
        if (x.number == n) return &x;
    return nullptr;
}

// Everything a profile computation needs; the solver is the wired one.
inline void Install_All() {
    Profil_Reset_Services();
    Install_Library();
    Install_Grade_Check();
    Install_Capture();
}

} // namespace profile_fixture
