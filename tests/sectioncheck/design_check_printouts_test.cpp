// The printouts of the design check library on the rolled HE 200 B of the
// profile table, read back byte for byte from the design-check stream: the
// profile line of a turned profile, the limitation factors, the round bar of
// the partial internal forces method, the check-word bits that leave lines
// out, the fire partial factor, the elastic method and bar material lines,
// the printouts that have nothing to print, and one whole printout rendered by
// the viewer.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "plastic/check_data.h"
#include "plastic/i_section_plates.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "profiles/section_descriptor.h"
#include "profiles/section_setup.h"
#include "sectioncheck/design_check_printouts.h"
#include "sectioncheck/design_check_settings.h"
#include "sectioncheck/section_design_check.h"
#include "support/profile_library_fixture.h"
#include "support/render_check.h"
#include "thinwall/section_link.h"

namespace {

// An option value as the general check writes it: v in both halves.
float Both(int v) {
    return static_cast<float>(v * 65537.0 + 0.1);
}

// The section the member program's check-data function gives for every element.
struct Test_Section {
    const Computing_Section_Key* key = nullptr;
    const Section_Key_Data*      form = nullptr;
};
Test_Section g_section;

int Section_Function(void* element, void* key, void* form, void* name) {
    if (!element || !g_section.key) return 0;
    *static_cast<const Computing_Section_Key**>(key) = g_section.key;
    *static_cast<const Section_Key_Data**>(form) = g_section.form;
    *static_cast<const char**>(name) = nullptr;
    return 1;
}

// A check-data object of the kind with the partial factors and switches.
struct Object {
    Check_Data* data;
    Object(int kind, double gamma, double gamma_fire, int n_switches = 0, int s0 = 0, int s1 = 0,
           int s2 = 0)
        : data(New_Check_Data(kind, 3, n_switches, nullptr)) {
        data->reals[0] = gamma;
        data->reals[2] = gamma_fire;
        const int s[3] = {s0, s1, s2};
        for (int i = 0; i < n_switches && i < 3; ++i) data->integers[i] = s[i];
    }
    ~Object() { Free_Check_Data(data); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
};

const int kSteel[2] = {kCheck_Material_Steel, 0};

class Design_Check_Printouts : public Profile_Library_Test {
protected:
    void SetUp() override {
        Profile_Library_Test::SetUp();
        Reset_Design_Check_Settings();
        Section_Descriptor d{};
        Init_Section_Descriptor(&d);
        Set_Section_Descriptor_Profile(&d, 5, 110, "HE200B");
        ASSERT_EQ(Descriptor_To_Section_Key(&d, 0.5, &key_), 1);
        ASSERT_GE(key_.record, 1);
        g_section = {&key_, &form_};
        Register_Check_Data_Function(Section_Function);
        Set_Design_Check_Stream(capture_.file());
    }
    void TearDown() override {
        Set_Design_Check_Stream(nullptr);
        Clear_Check_Data_Registry();
        g_section = {};
        Reset_Design_Check_Settings();
        Profile_Library_Test::TearDown();
    }
    // The text written since the last call.
    std::string Text() {
        const std::string t = capture_.text();
        capture_.clear();
        return t;
    }
    // The options of the form: method M, c/t C, elastic checks E, further P.
    void Options(int M, int C, int E, int P) {
        form_.options[0] = Both(M);
        form_.options[1] = Both(C);
        form_.options[2] = Both(E);
        form_.options[3] = Both(P);
    }

    Computing_Section_Key key_{};
    Section_Key_Data      form_{};
    Check_Data_Slot       element_{}; // the member program's check record
    Zoz_Capture           capture_;
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(Design_Check_Printouts, ProfileLineOfAPlainAndATurnedProfile) {
    const struct Case {
        const char* what;
        char        mark;
        int         spatial;
        const char* line;
    } cases[] = {
        {"plane", ' ', 0, "   Profil HE200B, Biegung um die y-Achse\n"},
        {"plane, turned", '-', 0, "   Profil HE200B, Biegung um die z-Achse\n"},
        {"spatial", ' ', 1, "   Profil HE200B\n"},
        {"spatial, turned", '-', 1, "   Profil HE200B (90° gedreht)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        key_.name[0] = c.mark;
        EXPECT_EQ(Print_Section_Description(kSteel, 0, &key_, &form_, nullptr, c.spatial), 0);
        EXPECT_EQ(Text(), c.line); // a rolled profile by name: no values lines
    }
}

TEST_F(Design_Check_Printouts, ShapeLinesWithTheSectionValues) {
    // A welded I: h 20, b 10, web 0.8, flanges 1.2 cm.
    Computing_Section_Key key{};
    key.kind = 1;
    Section_Key_Data form{};
    const float      dims[4] = {20, 10, 0.8f, 1.2f};
    for (int i = 0; i < 4; ++i) form.dims[i] = key.dims[i] = dims[i];
    char values[160];
    for (int spatial = 0; spatial <= 1; ++spatial) {
        SCOPED_TRACE(spatial);
        EXPECT_EQ(Print_Section_Description(kSteel, 0, &key, &form, nullptr, spatial), 0);
        const double* v = Get_Computing_Section()->values;
        std::string   expected = spatial ? "   Querschnitts-Typ S1" : "   Querschnitts-Typ 1";
        expected += ":  I-Querschnitt\n   Querschnittsgeometrie:  h = 20.0 cm,  s = 0.8 cm,  b = "
                    "10.0 cm,  t = 1.2 cm\n   Querschnittswerte:  ";
        if (!spatial) {
            std::snprintf(values, sizeof values, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n",
                          v[kDWQB_V_A], v[kDWQB_V_I_Y]);
            expected += values;
        } else {
            std::snprintf(values, sizeof values,
                          "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  "
                          "I╬\\mn╬r = %.1f cm╬/4╬r\n",
                          v[kDWQB_V_A], v[kDWQB_V_I_Y], v[kDWQB_V_I_Z], 0.0);
            expected += values;
            // Doubly symmetric: I_mn = 0, printed as that zero whatever sign
            // the model's last bit gives it.
            EXPECT_NEAR(v[kDWQB_V_I_YZ], 0, 1e-6);
            // No principal-axes line for a symmetric section (alpha 0).
            std::snprintf(values, sizeof values,
                          "   Querschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = "
                          "%.2f cm╬/6╬r\n",
                          v[kDWQB_V_I_T], v[kDWQB_V_I_Omega]);
            expected += values;
        }
        EXPECT_EQ(Text(), expected);
        // The plates of the model against the closed form (flanges and the
        // web between them, on the centre lines or the inner faces).
        EXPECT_GT(v[kDWQB_V_A], 2 * 10 * 1.2 + (20 - 2 * 1.2) * 0.8 - 0.01);
        EXPECT_LT(v[kDWQB_V_A], 2 * 10 * 1.2 + (20 - 1.2) * 0.8 + 0.01);
    }
    // A kind the set-up does not know: its status, and nothing written.
    key.kind = 15;
    EXPECT_GT(Print_Section_Description(kSteel, 0, &key, &form, nullptr, 0), 0);
    EXPECT_EQ(Text(), "");
}

TEST_F(Design_Check_Printouts, SectionGivenByItsValues) {
    Computing_Section_Key key{};
    key.kind = -1;
    Section_Key_Data form{};
    form.dims[0] = key.dims[0] = 0.01f; // A 100 cm²
    form.dims[2] = key.dims[2] = -0.0005f;
    form.dims[3] = key.dims[3] = 0.0004f;
    EXPECT_EQ(Print_Section_Description(nullptr, 0, &key, &form, nullptr, 0), 0);
    EXPECT_EQ(Text(), "   Allgemeiner Querschnitt:  A = 100.0 cm╬/2╬r,  W╬\\o╬r = 500.0 cm╬/3╬r,  "
                      "W╬\\u╬r = 400.0 cm╬/3╬r\n");
}

TEST_F(Design_Check_Printouts, LimitationFactorsOfThePartialInternalForcesMethod) {
    Options(3, 0, 4, 0);
    form_.method_word = 0x1000003; // prepared, three plates, no options
    // 0.8 x above 1.25, else 1: 1.25 gives 1.000 and 1.5 gives 1.200.
    form_.method_data[14] = 1.25f;
    form_.method_data[15] = 1.5f;
    Object o(211, 1.1, 0);
    EXPECT_EQ(Print_Check_Method(&element_, o.data, 0, 0, 0, 0), 1);
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "   Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren ohne "
                       "Umlagerung:\n"))
        << t;
    EXPECT_TRUE(Has(t, "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  "
                       "└╬\\M┴╬r = 1.000,  └╬\\MË╬r = 1.200\n"))
        << t;
    EXPECT_TRUE(Has(t, "   keine Grenzwerte grenz (c/t)\n")) << t;
}

TEST_F(Design_Check_Printouts, RoundBarAndTubeOfThePartialInternalForcesMethod) {
    Options(3, 0, 4, 0);
    const struct Case {
        float       d, t;
        const char* line;
    } cases[] = {
        {4, 2, "   Rundstahl-Querschnitt:  d = 4.00 cm\n"}, // t = d / 2: solid
        {4, 1.5f, "   Kreisring-Querschnitt:  d╬\\a╬r = 4.00 cm,  d╬\\i╬r = 1.00 cm\n"},
    };
    for (const Case& c : cases) {
        form_.method_word = 0x100000E; // prepared, case 14
        form_.method_data[10] = c.d;
        form_.method_data[11] = c.t;
        form_.method_data[14] = 1.7f;
        EXPECT_EQ(Print_Section_Material(kSteel, &element_, 0), 1);
        const std::string t = Text();
        EXPECT_TRUE(Has(t, c.line)) << t;
        EXPECT_TRUE(Has(t, "   Plastischer Formbeiwert:  ║╬\\pl╬r = 1.700\n")) << t;
    }
}

TEST_F(Design_Check_Printouts, CheckWordBitsLeaveOutMethodOrBuckling) {
    Options(2, 0, 4, 0x700); // elastic, buckling in and out of the plane
    form_.buckling_beta[0] = 1.0f;
    form_.member_length[0] = 3.0f;
    form_.buckling_beta[1] = 0.5f;
    form_.member_length[1] = 4.0f;
    const std::string in_plane =
        "   Knicken in der Ebene:  L╬\\cr╬r = ╗ * L = 1.00 * 300 cm = 300 cm\n";
    const std::string out_of_plane =
        "   Knicken aus der Ebene heraus:  L╬\\cr╬r = ╗ * L = 0.50 * 400 cm = 200 cm\n";
    const struct Case {
        const char* what;
        int         s1, s2;
        bool        method, buckling;
    } cases[] = {
        {"all lines", 0, 0, true, true},
        {"bit 17: no method, no limit values", 1, 0, false, true},
        {"bit 18: no buckling", 0, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object o(211, 1.1, 0, 3, 0, c.s1, c.s2);
        EXPECT_EQ(Print_Check_Method(&element_, o.data, 0, 0, 0, 0), 1);
        const std::string t = Text();
        EXPECT_EQ(Has(t, "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10"),
                  c.method)
            << t;
        EXPECT_EQ(Has(t, "Grenzwerte grenz"), c.method) << t;
        EXPECT_EQ(Has(t, in_plane), c.buckling) << t;
        EXPECT_EQ(Has(t, out_of_plane), c.buckling) << t;
    }
}

TEST_F(Design_Check_Printouts, FirePartialFactorOfKind214) {
    Options(2, 0, 4, 0);
    const struct Case {
        int         kind;
        double      gamma, gamma_fire;
        const char* line;
    } cases[] = {
        {214, 1.1, 1.0,
         "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.00,  "
         "Ausnutzung aus ╠╬\\v╬r\n"},
        {214, 1.1, 0,
         "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10,  "
         "Ausnutzung aus ╠╬\\v╬r\n"},
        {211, 1.1, 1.0,
         "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10,  "
         "Ausnutzung aus ╠╬\\v╬r\n"},
    };
    for (const Case& c : cases) {
        Object o(c.kind, c.gamma, c.gamma_fire);
        EXPECT_EQ(Print_Check_Method(&element_, o.data, 0, 0, 0, 1), 1);
        const std::string t = Text();
        EXPECT_TRUE(Has(t, c.line)) << c.kind << " " << c.gamma_fire << "\n" << t;
        EXPECT_FALSE(Has(t, "Brandfall")) << t; // the form does not ask for the fire case
    }
    // With the fire option kind 214 (fire case allowed) prints the reduced
    // yield strength: 235 * 0.78 = 183.30 MN/m².
    Options(2, 0, 4, 0x2000);
    form_.fire_temperature = 500;
    form_.fire_k_y = 0.78f;
    Object fire(214, 1.1, 1.0);
    EXPECT_EQ(Print_Check_Method(&element_, fire.data, 0, 0, 0, 1), 1);
    const std::string t = Text();
    EXPECT_TRUE(Has(t, "   Brandfall:  T╬\\fi╬r = 500.00 °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * "
                       "k╬\\y,fi╬r = 235 * 0.7800 MN/m╬/2╬r = 183.30 MN/m╬/2╬r\n"))
        << t;
}

TEST_F(Design_Check_Printouts, ElasticMethodAndBarMaterialLines) {
    key_.elastic_check[0] = 0x1c;
    key_.elastic_check[1] = 0x8;
    Object steel(211, 1.1, 0), aluminium(261, 1.2, 0);
    EXPECT_EQ(Print_Elastic_Check_Method(&element_, steel.data), 1);
    EXPECT_EQ(Text(), "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10,  "
                      "Ausnutzung aus ╠, Í, ╠╬\\v╬r\n");
    EXPECT_EQ(Print_Elastic_Check_Method(&element_, aluminium.data), 1);
    EXPECT_EQ(Text(), "   Elastischer Nachweis (El. 747):  └╬\\M╬r = 1.20,  Ausnutzung aus Í\n");

    form_.dims[0] = 2.0f; // d 20 mm
    EXPECT_EQ(Print_Bar_Material(kSteel, &element_), 1);
    EXPECT_EQ(Text(),
              "   Material (EN 1993):  Stahl S235,  d = 20.0 mm,  f╬\\y,k╬r = 235 MN/m╬/2╬r\n");
    EXPECT_EQ(Print_Bar_Material(nullptr, &element_), 1);
    EXPECT_EQ(Text(),
              "   Material (EN 1993):  Stahl ?????,  d = 20.0 mm,  f╬\\y,k╬r = 235 MN/m╬/2╬r\n");
}

TEST_F(Design_Check_Printouts, NothingToPrintWritesNothing) {
    Object o(211, 1.1, 0);
    // Without a check-data object there is no partial factor: no line at all.
    EXPECT_EQ(Print_Check_Method(&element_, nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(Print_Elastic_Check_Method(&element_, nullptr), 0);
    // An object without reals has no partial factor either.
    Check_Data* bare = New_Check_Data(211, 0, 0, nullptr);
    EXPECT_EQ(Print_Check_Method(&element_, bare, 0, 0, 0, 0), 0);
    Free_Check_Data(bare);
    // Without the member program's function an element has no section.
    Clear_Check_Data_Registry();
    EXPECT_EQ(Print_Section_Material(kSteel, &element_, 0), 0);
    EXPECT_EQ(Print_Check_Method(&element_, o.data, 0, 0, 0, 0), 0);
    EXPECT_EQ(Print_Bar_Material(kSteel, &element_), 0);
    EXPECT_EQ(Print_Section_Description(kSteel, 0, nullptr, &form_, nullptr, 0), 1);
    EXPECT_EQ(Text(), "");
    // Without a stream the printouts run and write nothing.
    Register_Check_Data_Function(Section_Function);
    Set_Design_Check_Stream(nullptr);
    EXPECT_EQ(Design_Check_Stream(), nullptr);
    EXPECT_EQ(Print_Section_Description(kSteel, 0, &key_, &form_, nullptr, 0), 0);
    EXPECT_EQ(Print_Section_Material(kSteel, &element_, 0), 1);
    Set_Design_Check_Stream(capture_.file());
    EXPECT_EQ(Text(), "");
}

// One whole description of a check of the HE 200 B in S235 by the partial
// internal forces method with buckling in the plane, in a paragraph of the
// printout, rendered by the viewer.
TEST_F(Design_Check_Printouts, WholePrintoutOfARolledIRenders) {
    Options(3, 1, 4, 0x100);
    ASSERT_EQ(TSV_I_Prepare(1, &key_, &form_, key_.name, 0), kTSV_I_Applies);
    form_.buckling_beta[0] = 0.7f;
    form_.member_length[0] = 4.5f;
    Object o(211, 1.0, 0);

    ZOZ_Para_State_Reset();
    Zoz_Capture doc;
    Set_Design_Check_Stream(doc.file());
    ZOZ_Para_Printf(doc.file(), "Querschnittsnachweis\n");
    EXPECT_EQ(Print_Section_Material(kSteel, &element_, 0), 1);
    EXPECT_EQ(Print_Check_Method(&element_, o.data, 0, 0, 0, 0), 1);
    ZOZ_Para_End(doc.file());
    const std::string zoz = doc.text();
    ZOZ_Para_State_Reset();

    EXPECT_TRUE(Has(zoz, "   Material (EN 1993):  Stahl S235,  t╬\\max╬r = 15 mm,  f╬\\y,k╬r = 235 "
                         "MN/m╬/2╬r\n   Profil HE200B, Biegung um die y-Achse\n"))
        << zoz;
    EXPECT_TRUE(Has(zoz, "   3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg")) << zoz;
    EXPECT_TRUE(Has(zoz, "mit Umlagerung:\n    └╬\\M╬r = 1.00,  f╬\\y,d╬r = 235.00 MN/m╬/2╬r"))
        << zoz;
    EXPECT_TRUE(Has(zoz, "    plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"))
        << zoz;
    EXPECT_TRUE(Has(zoz, "   Grenzwerte grenz (c/t)\n")) << zoz;
    EXPECT_TRUE(Has(zoz, "   Knicken in der Ebene:  L╬\\cr╬r = ╗ * L = 0.70 * 450 cm = 315 cm\n"))
        << zoz;
    Expect_Renders_Without_Warnings(zoz, "design_check_printout");
}
