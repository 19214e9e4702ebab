// The computing section: the one global record of the cross-section being
// computed, as a thin-walled line model with its section values, the plates
// for the c/t classification, the stress check points and the stresses of the
// last point evaluation; and the key from which it is set up. The thin-walled
// solver writes most of it; the set-up, the section checks and the plastic
// engine read it. Lengths in cm.
#pragma once

#include <cstdint>

constexpr int kComputing_Section_Max_Nodes = 100;
constexpr int kComputing_Section_Max_Lines = 100;
constexpr int kComputing_Section_N_Values = 49;
constexpr int kComputing_Section_Stations_Per_Line = 11;
constexpr int kComputing_Section_Points_Per_Station = 3;
constexpr int kComputing_Section_Points_Per_Line =
    kComputing_Section_Stations_Per_Line * kComputing_Section_Points_Per_Station;
constexpr int kComputing_Section_Max_Stations =
    kComputing_Section_Max_Lines * kComputing_Section_Stations_Per_Line;
constexpr int kComputing_Section_Max_Points =
    kComputing_Section_Max_Lines * kComputing_Section_Points_Per_Line;

struct Computing_Section_Node {
    int   number;
    float y, z;
};

struct Computing_Section_Line {
    int   number;
    int   node_a, node_e; // indices in the node table, -1 without that node
    float t;              // mean thickness
};

// One entry of the plate table; the table has one entry per line of the line table.
struct Computing_Section_Plate {
    int support;     // -2 no plate, -1 circular tube, 0 free edge at the first node,
                     // 1 free edge at the second node, 2 internal plate
    double c_t;      // c/t
    int    point[2]; // check-point indices of the plate's ends
    double end[2];   // relative end positions between those check points
};

// One stress check point: place, wall and the stresses of unit actions.
struct Computing_Section_Point {
    double y, z;
    double omega; // warping ordinate
    double t;     // wall thickness
    // normal stress per unit N, M_eta, M_zeta and bimoment
    double c_n, c_m_eta, c_m_zeta, c_bimoment;
    // shear stress per unit V_eta, V_zeta, torque M_T and warping torque
    double c_v_eta, c_v_zeta, c_m_t, c_m_w;
};

// Stress check points: 11 stations along every line (s = -1 + 0.2 k), three
// points across the wall at each (centre line, left face, right face).
struct Computing_Section_Check_Points {
    int    n_lines, n_stations, n_points;
    double alpha, y_s, z_s, y_m, z_m; // section values the points were built with
    double cos_alpha, sin_alpha;
    // per line: unit torsional shear flow at its start, warping ordinates at A and E
    double line_torsion_flow[kComputing_Section_Max_Lines];
    double line_omega_a[kComputing_Section_Max_Lines];
    double line_omega_e[kComputing_Section_Max_Lines];
    // per station (11 line + k): the two unit shear flows and the unit warping shear flow
    double station_q1[kComputing_Section_Max_Stations];
    double station_q2[kComputing_Section_Max_Stations];
    double station_q_omega[kComputing_Section_Max_Stations];
    // per point (3 (11 line + k) + j)
    Computing_Section_Point point[kComputing_Section_Max_Points];
};

// Stresses of the last point evaluation: sigma, tau and the comparison stress
// at every check point, their extremes and largest magnitudes with their points.
struct Computing_Section_Stresses {
    double value[3][kComputing_Section_Max_Points];
    double minimum[3], maximum[3], largest[3];
    int    min_point[3], max_point[3], largest_point[3];
};

struct Computing_Section {
    // identity
    char name[28];
    int  kind;      // 0 rolled and parametric shapes; for imports the kind read
    int  flags;     // 0x1 basic-values mode of the line route, 0x2 basic values preset,
                    // 0x4 I_T preset, 0x8 I_w preset, 0x10 plastic moduli preset,
                    // 0x20 shear centre and warping companions preset, 0x1000 outline route
    int selector_1; // -1 while an import is read
    int selector_2;
    int n_lines;
    int n_nodes;
    // line model
    Computing_Section_Node node[kComputing_Section_Max_Nodes];
    Computing_Section_Line line[kComputing_Section_Max_Lines];
    int                    cell_count; // cells found; -1 not connected, -2 no memory
    // section values (the solver's slot order)
    double values[kComputing_Section_N_Values];
    int    outline_switch; // 1: every analysis takes the outline route
    int    second_switch;  // 1: basic values over the plate rectangles in the line route
    int    status;         // the solver's status of the last analysis
    double t_governing;    // governing plate thickness
    int    mode;           // force-axis mode of the last set-up, 0 when it failed
    // plates for the classification
    int                     n_plates;
    Computing_Section_Plate plate[kComputing_Section_Max_Lines];
    // check points and the stresses at them
    Computing_Section_Check_Points check;
    Computing_Section_Stresses     stress;
    // angle between the given force axes and the principal axes
    double force_angle, force_cos, force_sin;
};

// The description from which the computing section is set up. Kind -1 before it
// is set, 0 a rolled profile, 1 to 13 a parametric shape, 99 an imported
// section, below 0 values given directly.
struct Computing_Section_Key {
    int   grade;  // steel grade id
    int   record; // profile-table record of a rolled profile, else 0
    int   kind;
    char  name[40];
    float dims[8]; // k0 to k7, cm
    // Read by the check printouts only, never compared or cached with the key:
    // the standard interaction type (1 to 5, 0 none) and the elastic-check
    // words (0 steel, 1 the other materials) of a member program's section.
    int      interaction_type;
    uint16_t elastic_check[2];
};

// The key of a set-up as the set-up remembers it, so that an unchanged section
// is not computed twice. The fixed part, its text block's length included, is
// compared and copied as one block of bytes, so it is zeroed whole before it
// is filled; the text block follows by reference (blob_capacity bytes held by
// the remembered copy).
constexpr int kSection_Cache_Values = 36;
constexpr int kSection_Cache_Name_Size = 36; // 35 characters and the terminator
struct Section_Cache_Key {
    struct Fixed {
        int32_t kind; // 99999: invalid
        int32_t record;
        int32_t transformed; // 1 when a shift and a rotation were given
        float   values[kSection_Cache_Values];
        double  shift_y, shift_z, angle;
        char    name[kSection_Cache_Name_Size]; // trimmed, zero-filled
        char    rotation_mark;                  // the key name's first character
        int32_t blob_length;                    // bytes of the optional text block
    } fixed;
    int   blob_capacity = 0;
    char* blob = nullptr; // none, or at least blob_length bytes
};

// The form that goes with a key: the values a check keeps for the section
// beside its description (32-bit floats, as the key's own values).
constexpr int kSection_Key_Data_Dims = 8;
constexpr int kSection_Method_Data = 16;

struct Section_Key_Data {
    float interaction[6]; // entries of the closed-form standard interaction
    float options[4];     // option values of the check
    // d0 to d7 of a parametric shape, cm; for a section given by its values
    // (kind below 0) A in m² as d0 and W_o, W_u in m³ as d2, d3
    float dims[kSection_Key_Data_Dims];
    // The one method record the three plastic methods share: the word of the
    // method prepared for this form (0 none; bits 0-3 its case, 4-23 the
    // caller's option bits, bit 24 set when prepared) and the method's data.
    int32_t method_word;
    float   method_data[kSection_Method_Data];
    float   buckling_beta[2]; // buckling length factor beta about y and z
    float   member_length[2]; // member length L about y and z, m
    float   fire_k_y;         // fire reduction factor of the yield strength
    float   fire_k_E;         // fire reduction factor of the moduli
    float   fire_temperature; // degrees C
};

// The one computing section (zero-filled at start).
Computing_Section* Get_Computing_Section();
