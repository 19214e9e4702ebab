// The timber part of a national-annex set: the EN 1995-1-1 partial factors
// by material, k_mod and k_def, the deflection limits, k_cr, k_shape, the
// lateral-torsional-buckling factor and the switches of the German annex's
// rules, with their defaults, their block in set files and the legacy annex
// list (versions 0 to 17), comparison and copy. No check of this program uses
// the values; the sheet and the printout show them.
#pragma once

#include <cstdio>
#include <string>

struct NAD_EC5_Part {
    int    variant;                      // set variant; nonzero: the German annex entries
    int    version;                      // block version as read (17 after Init)
    int    use_table_na1;                // 2.3.1.2(2)P "Tabelle NA.1 anwenden"
    int    use_na11;                     // 8.3.1.2 "NA.11 anwenden"
    double gamma_M_lvl;                  // "LVL, Sperrholz, OSB"
    double gamma_M_particleboard;        // "Spanplatten"
    double gamma_M_hard_fibreboard;      // "Harte Faserplatten"
    double gamma_M_medium_fibreboard;    // "Mittelharte Faserplatten"
    double gamma_M_mdf;                  // "MDF-Faserplatten"
    double gamma_M_soft_fibreboard;      // "Weiche Faserplatten"
    double gamma_M_connections;          // "Verbindungen"
    double gamma_M_punched_plates;       // "Nagelplatten"
    double gamma_M_steel_in_connections; // "Stahl in Verbindungen"
    double gamma_M_plasterboard;         // "Gipskarton, etc."
    int    use_table_na4;                // 3.1.3 "Tabelle NA.4 anwenden"
    int    use_table_na15;               // 8.3.2 "Tabelle NA.15 anwenden"
    int    threaded_rods_na;             // 8.5.3(2)
    int    ltb_na;                       // 6.3.3(7)
    int    fasteners_simplified_na;      // 8.2.4(1)
    int    na1_index_b;                  // table NA.1 index (b)
    int    fire_option;                  // stored with gamma_M_fire, never shown
    double gamma_M_solid;                // "Vollholz", persistent and transient
    double gamma_M_glulam;               // "Brettschichtholz", persistent and transient
    double gamma_M_accidental;           // accidental combinations, all kinds
    double gamma_M_fire;                 // fire, all kinds
    double k_mod[5][3];                  // 3.1.3: permanent .. very short, by service class 1 to 3
    double k_def[3];                     // 3.1.4: service classes 1 to 3
    double deflection_limits[3][2];      // 7.2: divisor n of l/n for w_inst, w_fin, w_net,fin;
                                         // normal span, cantilever
    int k_cr_method;       // 6.1.7(2): 1 the two values below, 2 by the German annex rule
    int wnet_method;       // 7.2: w_inst of w_net,fin from 1 the characteristic, 2 the
                           // quasi-permanent combination
    double k_cr_solid;     // 6.1.7(2): solid timber and glulam
    double k_cr_other;     // 6.1.7(2): other products
    int    na20, na21;     // 9.2.4.2: NA.20, NA.21
    int    na816;          // 6.1: NA.8.1.6
    int    na7;            // 8.6: NA.8.6 (NA.7)
    double k_shape_factor; // 6.1.8: k_shape = 1 + factor h/b ...
    double k_shape_max;    // ... at most this
    double ltb_factor;     // NCI on 6.3.3(2), glulam only
    double gamma_M_clt;    // "Brettsperrholz"
};

// Newest block version this program writes and knows.
constexpr int kNadEC5Version = 17;

// Every field to its default (EN 1995-1-1 recommended values and Tables 3.1,
// 3.2); variant 0, version 17. Returns r (null for null).
NAD_EC5_Part* NAD_Ec5_Init(NAD_EC5_Part* r);
void          NAD_Ec5_Set_Variant(NAD_EC5_Part* r, int variant);

// Writes the block, always version 17. The last write's result, or the first
// negative one; 0 without writing for a null argument.
int NAD_Ec5_Write(FILE* f, const NAD_EC5_Part* r);

// Reads a block of any version from its text (a newer one as 17, its later
// words left alone, version keeping its number), deriving the annex switches
// and k_shape that older versions lack from the variant. The record is
// changed only when the block reads through: 1 then; 0 for a text without a
// word; -1 for a block cut short, a word that is no finite number, a gamma_M
// of 0 or less or a deflection divisor below 1 (the record as it was).
int NAD_Ec5_Read_Text(const std::string& text, NAD_EC5_Part* r);
// The same for the section standing at the file's position (its lines up to
// the next "#EC" line); *block (when given) gets the section's text.
int NAD_Ec5_Read(FILE* f, NAD_EC5_Part* r, std::string* block = nullptr);

// 1 when the records differ, 0 when equal: a record of version 9 or less
// equals any; values compare exactly; version, fire_option and gamma_M_fire
// are not compared. A missing record differs.
int NAD_Ec5_Compare(const NAD_EC5_Part* a, const NAD_EC5_Part* b);
// Copies every field but version; nothing when either is null.
void NAD_Ec5_Copy(NAD_EC5_Part* target, const NAD_EC5_Part* source);
// 0, whatever the state.
int NAD_Ec5_Return_Zero();
