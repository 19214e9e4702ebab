// The factor table of a design's load combinations: each combination written
// as a factorised sum of its load cases, such as 1.35·(Lf1+Lf2)+1.5·Lf3 with
// the dot raised, in one table through ZozTabelle, with the combination's
// number and, unless switched off, its name and design situation.
//
// The texts of the last table stay readable through Factor_Table_Text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// One load combination: factors A and B per load case; a load case takes part
// when neither factor is 0.
struct Factor_Combination {
    std::string         name; // empty: "???"
    int32_t             situation = 0;
    std::vector<double> factor_a;
    std::vector<double> factor_b;
};

struct Factor_Table {
    int32_t                         compact = 0;       // nonzero: table flags 0x9 instead of 0x1
    int32_t                         without_names = 1; // no "Bezeichnung" column
    int32_t                         without_situations = 0; // no "Bemessungssit." column
    int32_t                         load_case_count = 0;
    std::vector<int32_t>            load_case_numbers; // -1 leaves the load case out
    int32_t                         combination_count = 0;
    std::vector<Factor_Combination> combinations;
    // Name of a load case (index from 0); none: "Lf%d" with its number.
    const char* (*load_case_name)(int index) = nullptr;
    // Text of a design situation; none: "???".
    const char* (*situation_name)(int id) = nullptr;
};

// n load cases numbered 1 to n, k combinations without name, situation 0,
// every factor 1.0; names switched off, situations on, no name operations.
void Factor_Table_Init(int n, int k, Factor_Table& table);
// Everything released; counts 0, no operations.
void Factor_Table_Free(Factor_Table& table);
// Builds the factorised texts and, with a file, writes the table (more than 10
// combinations may break across pages). Returns ZOZ_setFlags (file, 896):
// 0, or -1 without a file.
int ZOZ_Factor_Table(FILE* file, const Factor_Table& table);
// The factorised text of a combination of the last table; "???" for an index
// outside it.
const char* Factor_Table_Text(int index);
