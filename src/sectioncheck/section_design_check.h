// The design check of one cross-section under one set of internal forces on
// its computing section: the option values of the form evaluated into a
// method word, the elastic stresses at the check points and their check, the
// closed-form interaction of the standard shapes, one of the three plastic
// methods of the plastic engine (falling back to the elastic check when it
// fails), the c/t classification of the plates and flexural buckling
// (EN 1993-1-1 6.3.1). Inputs kN, kNm, kNm²; stresses out in N/mm².
#pragma once

#include <cstdio>

#include "plastic/i_section_method.h"
#include "plastic/line_model_method.h"
#include "plastic/plastic_limit_outline.h"
#include "thinwall/computing_section.h"

// ---- Check word (two ints) ----
constexpr int kCheck_Material_Mask = 0xFFFF; // 1 steel EN 1993, 2 aluminium EN 1999, else DIN
constexpr int kCheck_Material_Steel = 1;
constexpr int kCheck_Material_Aluminium = 2;
constexpr int kCheck_No_In_Plane_Buckling = 0x10000; // with the spatial flag: no buckling at all
constexpr int kCheck_Buckling_Only = 0x20000;
constexpr int kCheck_No_Buckling_Bits = 0x40000;
constexpr int kCheck_Edition_2025 = 0x80000;
// Second int.
constexpr int kCheck_Accidental_Mask = 0xFFFF;
constexpr int kCheck_Fire_Allowed = 0x10000;

// ---- Method word ----
constexpr int kSM_Interaction = 0x1;
constexpr int kSM_Sigma = 0x4;
constexpr int kSM_Tau = 0x8;
constexpr int kSM_Equivalent = 0x10;
constexpr int kSM_El_747 = 0x20; // sigma_v only when sigma > 0.5 f_yd and tau > 0.5 tau_Rd
constexpr int kSM_El_749 = 0x40; // sigma_v limit 1.1 f_yd
constexpr int kSM_El_750 = 0x80; // local plastification with the plastic moduli
constexpr int kSM_Elastic_Checks = 0x31c;
constexpr int kSM_Elastic_Any = 0x3fc;
constexpr int kSM_Fire = 0x400;
constexpr int kSM_Classify = 0x1000;
constexpr int kSM_Buckling_In = 0x10000;
constexpr int kSM_Buckling_Out = 0x20000;
constexpr int kSM_Buckling_Extra = 0x40000;
constexpr int kSM_Buckling_Any = 0x70000;
constexpr int kSM_I_Section = 0x100000;
constexpr int kSM_No_Limitation = 0x200000;
constexpr int kSM_Limit_Stresses = 0x400000;
constexpr int kSM_Line_Model = 0x1000000;
constexpr int kSM_Plastic = kSM_Interaction | kSM_I_Section | kSM_Limit_Stresses | kSM_Line_Model;

// ---- Result word ----
constexpr int kSR_Ran = 0x100;
constexpr int kSR_Base = 0x700; // the stresses of the check points exist
constexpr int kSR_Utilisation = 0x800;
constexpr int kSR_Classified = 0x1000;
constexpr int kSR_Elastic_Only = 0x2000;
constexpr int kSR_Plastic_Valid = 0x4000;
constexpr int kSR_Not_Verifiable = 0x8000;
constexpr int kSR_Buckling_In = 0x10000;
constexpr int kSR_Buckling_Out = 0x20000;
constexpr int kSR_Plastic_Failed = 0x11008000;
constexpr int kSR_Setup_Failed = 0x1F008000;

// A stress point of the record: place from the centroid (cm), stresses kN/cm².
struct Section_Stress_Point {
    double y = 0, z = 0, sigma = 0, tau = 0, sigma_v = 0;
};

// The seven points of the record, in this order.
enum Section_Stress_Point_Index {
    kSP_Sigma_Min,
    kSP_Sigma_Max,
    kSP_Sigma_Largest,
    kSP_Tau_Min,
    kSP_Tau_Max,
    kSP_Tau_Largest,
    kSP_Sigma_V_Max,
    kSP_Count
};

// Every intermediate value of one check.
struct Section_Check_Result {
    int                  initial_method_word = 0; // after the material values were read
    int                  method_word = 0;         // final
    int                  result_word = 0;
    int                  class_index = -1; // required class - 1; -1 not classified
    int                  check_word[2] = {0, 0};
    TSV_I_Result         tsv_i_result{};
    TSV_Result           tsv_ex_result{};
    Section_Stress_Point point[kSP_Count];
    double               f_yd = 0, tau_Rd = 0, f_v = 0; // kN/cm²
    double               U_sigma = 0, U_tau = 0, U_v = 0, U_elastic = 0;
    PLO_Result           plo_result{};
    double               U_ct_internal = 0, U_ct_outstand = 0;
    double               U = 0;    // of the section
    double               U_ct = 0; // the larger c/t value
    double               U_buckling = 0;
    double               U_total = 0; // max(U_ct, U, U_buckling)
};

// The nine outputs of the driver (each 0 first).
struct Section_Design_Outputs {
    double sigma_1 = 0, sigma_2 = 0; // extreme normal stresses, N/mm²
    double tau = 0;                  // largest |tau|, N/mm²
    double sigma_v = 0;              // largest equivalent stress, N/mm²
    double stress = 0;               // U f_yd when the utilisation is purely elastic, else 0
    double limit_moment = 0;         // of the plastic method, kNm
    double U_ct_internal = 0, U_ct_outstand = 0;
    double U = 0;
};

// The method word of the options of the form (check word or none: material
// kind 0, all flags off).
int Section_Method_Word(const int* check_word, const Computing_Section_Key* key,
                        const Section_Key_Data* form, int interaction_type, int spatial);

// The curve of EN 1993-1-1 Table 6.2 (0 a0, 1 a, 2 b, 3 c, 4 d; -1 none) about
// y-y (axis 0) or z-z (1); t mm; named above 0 for a rolled profile by name,
// whose kind is then a profile kind, else the key's kind.
int Buckling_Curve(int axis, int grade_word, int kind, double h_b, double t, int named);
// alpha of the curve, 0.76 for -1 and d.
double Buckling_Imperfection(int curve);
// Phi = 0.5 (1 + alpha (lambda - 0.2) + lambda²),
// chi = 1 / (Phi + sqrt(Phi² - lambda²)) <= 1   (EN 1993-1-1 6.3.1.2)
double Buckling_Reduction(double lambda, int curve, double* phi);

// The check; returns the result word. key, form and outputs are required;
// the record may be none. N compression negative; T_t, M_y, M_z, T_w kNm,
// B kNm². class_flags bit 2: class 1 when the section is fully plastic.
// interaction_type: the standard interaction of the section (1-5, 0 none).
int Check_Section_Design(const int* check_word, double N, double V_y, double V_z, double T_t,
                         double M_y, double M_z, double T_w, double B,
                         const Computing_Section_Key* key, Section_Key_Data* form,
                         int interaction_type, double gamma_M0, Section_Design_Outputs* outputs,
                         double gamma_M1, double* U_buckling, int class_flags, int spatial,
                         Section_Check_Result* record);
// Check_Section_Design with gamma as gamma_M0 and gamma_M1.
int Run_Section_Design_Check(const int* check_word, double N, double V_y, double V_z, double T_t,
                             double M_y, double M_z, double T_w, double B,
                             const Computing_Section_Key* key, Section_Key_Data* form,
                             int interaction_type, double gamma, Section_Design_Outputs* outputs,
                             int class_flags, int spatial, Section_Check_Result* record);
// The same with T_w = 0, and without a record.
int Run_Section_Design_Check_Without_Tw(const int* check_word, double N, double V_y, double V_z,
                                        double T_t, double M_y, double M_z, double B,
                                        const Computing_Section_Key* key, Section_Key_Data* form,
                                        int interaction_type, double gamma,
                                        Section_Design_Outputs* outputs, int class_flags,
                                        int spatial);
int Run_Section_Design_Check_Without_Record(const int* check_word, double N, double V_y, double V_z,
                                            double T_t, double M_y, double M_z, double T_w,
                                            double B, const Computing_Section_Key* key,
                                            Section_Key_Data* form, int interaction_type,
                                            double gamma, Section_Design_Outputs* outputs,
                                            int class_flags, int spatial);

// ---- The driver's check printout ----
// A plain C stream, none by default: without it the driver prints nothing.
// Nothing in the program sets it; the setter returns the previous stream.
FILE* Set_Section_Check_Stream(FILE* stream);
FILE* Section_Check_Stream();
// printf into the stream; nothing without one.
void Print_Section_Check(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// "  pl: U > 0.99e6\n" on standard output.
void Report_Plastic_Overflow();

// The symbols of the last check: Eurocode {"c/t", "V", "T╬\t╬r", "T╬\w╬r",
// "B"} or DIN {"b/t", "Q", "T╬\p╬r", "T╬\s╬r", "M╬\ð╬r"}.
struct Section_Check_Symbols {
    const char* classification;
    const char* shear;
    const char* T_t;
    const char* T_w;
    const char* B;
};
const Section_Check_Symbols& Section_Check_Symbol_Set();
// Chooses the symbol set, which stays in force for later printouts: the
// Eurocode names for material kinds 1 (steel) and 2 (aluminium), for any
// other kind the set of the symbol switch.
void Select_Section_Check_Symbols(int material_kind);

// Sets the computing section up for the key as the driver does: the module's
// computation model (the automatic one resolved by Section_Model_For), an
// imported section read from the imported-sections file; name none: the
// key's own. 0 or below when the section is ready, else the set-up's status.
int Setup_Design_Check_Section(const Computing_Section_Key* key, const char* name, int spatial);

// ---- Kept results of the last plastic solves ----
// While the switch is on, the driver hands these lists to the plastic
// limit stresses and the line model, so that the caller can print the lines
// of the last solve.
struct Section_Kept_Results {
    PLO_Line_List* plo_lines = nullptr;
    TSV_Line_List* line_model_lines = nullptr;
};
// Stores the switch (nonzero on); returns the previous value.
int Set_Extra_Record_Flag(int on);
// The switch, 0 or 1.
int Get_Extra_Record_Flag();
// The kept lists while the switch is on, else none.
Section_Kept_Results* Get_Extra_Record();
// Frees the kept lists, switch off, stream none (tests, end of run).
void Reset_Section_Design_Check_State();
