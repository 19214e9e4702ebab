// The example positions shipped in examples/: a connection at its defaults
// with a rolled profile of the library, and the check that an example's
// input file is exactly what the program's writer puts out for the
// connection a test builds and that it reads back. With EC3_UPDATE_DEMO=1 the
// files are written anew first.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/weld_component.h"
#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "support/scratch.h"

namespace example_files {

// The connection at its defaults (no weld slots source) with the rolled
// library profile of that type and name: height h, flange width b, web t_w,
// flanges t_f, root fillets r (mm), grade index of the profile's steel.
inline void Rolled_Library_Connection(Weld_Component* c, int type, const char* name, double h,
                                      double b, double t_w, double t_f, double r, int grade) {
    Set_Weld_Positions_Source(nullptr);
    Default_Weld_Component(c);
    Profil& p = c->profil;
    Release_Profil(&p);
    Init_Profil(&p);
    p.source = PROFIL_LIBRARY;
    p.type = type;
    Profil_Copy_Name(p.name, name);
    Profil_Pad(p.name, kProfil_Record_Name_Size);
    p.h = h;
    p.t_w = t_w;
    p.b_fo = p.b_fu = b;
    p.t_fo = p.t_fu = t_f;
    p.rolled = 1;
    p.r_o = p.r_u = r;
    p.grade.grade = grade;
}

// The example's files stem.INP and stem.TXT: the input file holds the bytes
// the writer gives for the connection (the connection, then the annex's
// name), the text file the position text; stem.INP reads back into *back,
// with its annex selection. Fatal failures stop the caller's test when it
// is called under ASSERT_NO_FATAL_FAILURE.
inline void Check_Example_Files(Weld_Component* example, const std::string& stem,
                                const std::string& position_text, Weld_Component* back) {
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    const int         written_rc = Write_Weld_Component(f, example);
    const int         annex_rc = NAD_Write_Active_Name_Cb(f, 0);
    const std::string written = Stream_Bytes(f);
    fclose(f);
    ASSERT_EQ(written_rc, 0);
    ASSERT_GE(annex_rc, 0);

    const char* update = getenv("EC3_UPDATE_DEMO");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(Write_File(stem + ".INP", written));
        ASSERT_TRUE(Write_File(stem + ".TXT", position_text));
    }
    EXPECT_EQ(Read_File(stem + ".INP"), written) << stem;
    EXPECT_EQ(Read_File(stem + ".TXT"), position_text) << stem;

    FILE* in = fopen((stem + ".INP").c_str(), "r");
    ASSERT_NE(in, nullptr) << stem;
    const int read_rc = Read_Weld_Component(in, back);
    Read_Annex_Selection(in);
    fclose(in);
    ASSERT_EQ(read_rc, 0) << stem;
}

} // namespace example_files
