// A small profile table for the DIN look-up tests, written by the record
// codec: per row the name and values 1, 4, 26, 27 and 28 (counted from 1,
// cm), the rows sorted by name as the table is.
#pragma once

#include "profiles/profile_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct Din_Table_Row {
    const char* name;
    float       v1, v4, v26, v27, v28;
};

inline std::string Din_Table_Bytes(const std::vector<Din_Table_Row>& rows) {
    std::string bytes;
    for (const Din_Table_Row& r : rows) {
        Profil_Table_Record rec;
        snprintf(rec.name, sizeof rec.name, "%s", r.name);
        rec.values[0] = r.v1, rec.values[3] = r.v4;
        rec.values[25] = r.v26, rec.values[26] = r.v27, rec.values[27] = r.v28;
        memcpy(rec.tag, "001D", 5);
        unsigned char out[kProfil_Record_Size];
        EXPECT_TRUE(Encode_Profil_Record(rec, out));
        bytes.append(reinterpret_cast<const char*>(out), sizeof out);
    }
    return bytes;
}
