/*
 * Fills, writes, reads, compares and copies the steel values of an annex set in records that the
 * caller owns. A reader first sets its record to the defaults, then overwrites fields in file
 * order as far as the block's version reaches, so an old block still leaves a complete record. The
 * writers put the fields out in that same order, so a new field needs the same place in both. The
 * functions for the whole part call those of the two records in turn and locate blocks through
 * Find_Block_Header. The only state kept between calls is the trace switch, which changes no
 * result.
 */
#include "nad/nad_ec3.h"

#include <cstring>
#include <string>

#include "base/numeric.h"
#include "base/value_ranges.h"
#include "nad/nad_host.h"

namespace {

int g_verbose = 0;

// Tolerance of the comparison of two sets' reals.

constexpr double kE0Elastic[5] = {350, 300, 250, 200, 150};
constexpr double kE0Plastic[5] = {300, 250, 200, 150, 100};
// Serves as both the elastic and the plastic row of variant 1.
constexpr double kE0Variant1[5] = {600, 550, 350, 250, 150};
constexpr double kGammaMf[4] = {1.0, 1.15, 1.15, 1.35};

// Reals pass through set files with the six decimals of %lf, so an exact comparison could report a
// difference that only the rounding made.
bool Same(double a, double b) {
    return NAD_Equal(a, b, kAnnex_Value_Tolerance);
}

bool Same_Rows(const double* a, const double* b, int n) {
    for (int i = 0; i < n; ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

// The ranges of the values a check takes from the record (base/value_ranges.h
// for the partial factors): every one finite, and none that a real annex
// leaves. lambda_LT,0 and beta of EN 1993-1-1 6.3.2.3 (0.2 .. 0.4, 0.75 ..
// 1.0), f and k_c (at most 1, k_c 0.6 upwards), the denominators of e0/L
// (100 .. 600), eta of EN 1993-1-5 5.1(2) (1.0 or 1.2).
constexpr Value_Range kLambda_Range = {0.0, 1.0, ""};
constexpr Value_Range kBeta_Range = {0.5, 1.0, ""};
constexpr Value_Range kFactor_F_Range = {0.5, 1.0, ""};
constexpr Value_Range kKc_Range = {0.5, 1.0, ""};
constexpr Value_Range kE0_Range = {10.0, 10000.0, ""};
constexpr Value_Range kEta_Range = {1.0, 1.5, ""};

// One " %lf" whose failure to convert leaves the value as it was; a number
// that is no finite value or lies outside its range fails the record.
bool Read_Optional(FILE* f, double& value, const Value_Range& range, const char* field) {
    // The end of the file counts as no conversion too, so a block that stops early still succeeds
    // with its defaults.
    double v;
    if (fscanf(f, " %lf", &v) != 1) return true;
    // The check comes before the assignment, so a rejected number never replaces the default.
    if (!Check_Value(v, range, field)) return false;
    value = v;
    return true;
}

bool Read_Factor(FILE* f, double* value, const char* field) {
    return Read_Value(f, value, kPartial_Factor_Range, field);
}

// Returns the readers' failure code, so that a reader can trace and fail in one return statement.
int EC3_1_Failed() {
    if (g_verbose) printf(" EC3_1:              (failed)\n");
    return 1;
}

int EC3_8_Failed() {
    if (g_verbose) printf(" EC3_8:              (failed)\n");
    return 1;
}

// Same order as the pointer arrays in Read_Connection_Factors and NAD_EC3_Read, which use one
// index for both; a changed order would report a bad value under another factor's name.
const char* const kConnectionFactorNames[6] = {"gamma M3",     "gamma M4", "gamma M5",
                                               "gamma M6,ser", "gamma M7", "gamma M3,ser"};

// The six connection factors gamma_M3 .. gamma_M3,ser.
bool Read_Connection_Factors(FILE* f, NAD_EC3_8* r) {
    double* six[6] = {&r->gamma_M3,     &r->gamma_M4, &r->gamma_M5,
                      &r->gamma_M6_ser, &r->gamma_M7, &r->gamma_M3_ser};
    // Stops at the first failure; factors already read stay in the record and the later ones keep
    // what they had.
    for (int i = 0; i < 6; ++i)
        if (!Read_Factor(f, six[i], kConnectionFactorNames[i])) return false;
    return true;
}

} // namespace

int NAD_Verbose() {
    return g_verbose;
}

void NAD_Set_Verbose(int on) {
    g_verbose = on ? 1 : 0;
}

// Also the first step of NAD_EC3_1_Read, so a value changed here also changes what blocks of older
// versions yield for the fields they lack.
void NAD_EC3_1_Defaults(NAD_EC3_1* r) {
    if (!r) return;
    r->version = 5;
    r->gamma_M0 = 1.0;
    r->gamma_M1 = 1.0;
    r->gamma_M2 = 1.25;
    r->gamma_M0_acc = 1.0;
    r->gamma_M1_acc = 1.0;
    r->gamma_M2_acc = 1.25;
    r->chi_LT_modified = 0;
    r->gamma_M_fi = 1.0;
    r->lambda_LT0 = 0.4;
    r->beta = 0.75;
    r->f_given = 0;
    // f and kc need a value within 0.5 to 1 even when their switches do not select them, because
    // the reader checks both numbers whichever way the switches stand.
    r->f = 1.0;
    r->kc_from_table = 1;
    r->kc = 1.0;
    memcpy(r->e0_elastic, kE0Elastic, sizeof r->e0_elastic);
    memcpy(r->e0_plastic, kE0Plastic, sizeof r->e0_plastic);
}

void NAD_EC3_8_Defaults(NAD_EC3_8* r) {
    if (!r) return;
    r->version = 5;
    r->gamma_M3 = 1.25;
    r->gamma_M4 = 1.0;
    r->gamma_M5 = 1.0;
    r->gamma_M6_ser = 1.0;
    r->gamma_M7 = 1.1;
    r->gamma_M3_ser = 1.1;
    // The reader accepts 2 or 3 here, so a default outside that pair would be written but not read
    // back.
    r->shear_lag_note = 3;
    r->eta = 1.2;
    memcpy(r->gamma_Mf, kGammaMf, sizeof r->gamma_Mf);
    r->gamma_M_ser = 1.0;
    r->gamma_Mu = 1.1;
}

void NAD_EC3_1_Defaults_Variant1(NAD_EC3_1* r) {
    if (!r) return;
    // Has to come before the assignments below, since it sets all fields and would undo them.
    NAD_EC3_1_Defaults(r);
    r->gamma_M1 = 1.1;
    r->gamma_M2_acc = 1.15;
    r->chi_LT_modified = 1;
    memcpy(r->e0_elastic, kE0Variant1, sizeof r->e0_elastic);
    memcpy(r->e0_plastic, kE0Variant1, sizeof r->e0_plastic);
}

void NAD_EC3_8_Defaults_Variant1(NAD_EC3_8* r) {
    NAD_EC3_8_Defaults(r);
}

void NAD_EC3_Init(NAD_EC3_Part* part) {
    if (!part) return;
    part->variant = 0;
    NAD_EC3_1_Defaults(&part->ec3_1);
    NAD_EC3_8_Defaults(&part->ec3_8);
}

void NAD_EC3_Init_Variant1(NAD_EC3_Part* part) {
    if (!part) return;
    part->variant = 1;
    NAD_EC3_1_Defaults_Variant1(&part->ec3_1);
    NAD_EC3_8_Defaults_Variant1(&part->ec3_8);
}

// Changes the number alone; the values stay as they are. NAD_EC3_Init_Variant1 is the call that
// also loads the values of variant 1.
void NAD_EC3_Set_Variant(NAD_EC3_Part* part, int variant) {
    if (part) part->variant = variant;
}

void NAD_EC3_1_Write(FILE* f, const NAD_EC3_1* r) {
    if (!f || !r) return;
    // Writes 5 instead of r->version because all fields up to version 5 follow. A record read from
    // a version 2 block thus goes out as a full version 5 block, with defaults in the fields the
    // old block lacked.
    fprintf(f, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", 5, r->gamma_M0, r->gamma_M1, r->gamma_M2,
            r->gamma_M0_acc, r->gamma_M1_acc, r->gamma_M2_acc, r->chi_LT_modified, r->gamma_M_fi);
    fprintf(f, " %lf %lf %d %lf %d %lf\n", r->lambda_LT0, r->beta, r->f_given, r->f,
            r->kc_from_table, r->kc);
    for (double v : r->e0_elastic) fprintf(f, " %lf", v);
    for (double v : r->e0_plastic) fprintf(f, " %lf", v);
    fprintf(f, "\n");
}

void NAD_EC3_8_Write(FILE* f, const NAD_EC3_8* r) {
    if (!f || !r) return;
    fprintf(f, " %d %lf %lf %lf %lf %lf %lf\n", 5, r->gamma_M3, r->gamma_M4, r->gamma_M5,
            r->gamma_M6_ser, r->gamma_M7, r->gamma_M3_ser);
    fprintf(f, " %d %lf\n", r->shear_lag_note, r->eta);
    for (double v : r->gamma_Mf) fprintf(f, " %lf", v);
    fprintf(f, "\n");
    fprintf(f, " %lf %lf\n", r->gamma_M_ser, r->gamma_Mu);
}

void NAD_EC3_Write(FILE* f, const NAD_EC3_Part* part) {
    if (!f || !part) return;
    // The header texts, with their leading blank, must match the ones NAD_EC3_Read searches for.
    // The variant is not written, so this is the layout read with in_set_file nonzero.
    fprintf(f, " EC3-1 Parameter\n");
    NAD_EC3_1_Write(f, &part->ec3_1);
    fprintf(f, " EC3-8 Parameter\n");
    NAD_EC3_8_Write(f, &part->ec3_8);
}

int NAD_EC3_1_Read(FILE* f, NAD_EC3_1* r) {
    if (!f || !r) return 1;
    NAD_EC3_1_Defaults(r);
    // The defaults have just set 5; back at 0, a block without a readable version number leaves a
    // record that the comparison passes over.
    r->version = 0;
    int v;
    if (fscanf(f, "%d", &v) != 1) return EC3_1_Failed();
    r->version = v;
    if (!Read_Factor(f, &r->gamma_M0, "gamma M0") || !Read_Factor(f, &r->gamma_M1, "gamma M1") ||
        !Read_Factor(f, &r->gamma_M2, "gamma M2"))
        return EC3_1_Failed();
    // Each version step adds fields behind the earlier ones. Version 2, for example, reads three
    // factors, three accidental factors and the chi_LT switch, and leaves gamma_M_fi at 1.0 and
    // lambda_LT0 at 0.4. A version above 5 is read like 5.
    if (v > 0 && (!Read_Factor(f, &r->gamma_M0_acc, "gamma M0 (außergewöhnlich)") ||
                  !Read_Factor(f, &r->gamma_M1_acc, "gamma M1 (außergewöhnlich)") ||
                  !Read_Factor(f, &r->gamma_M2_acc, "gamma M2 (außergewöhnlich)")))
        return EC3_1_Failed();
    if (v > 1 && !Read_Switch(f, &r->chi_LT_modified, "modifiziertes chi LT"))
        return EC3_1_Failed();
    if (v > 2 && !Read_Factor(f, &r->gamma_M_fi, "gamma M,fi")) return EC3_1_Failed();
    // The operands run from left to right and stop at the first failure, so their order is the
    // order of the numbers in the file.
    if (v > 3 && (!Read_Value(f, &r->lambda_LT0, kLambda_Range, "lambda LT,0") ||
                  !Read_Value(f, &r->beta, kBeta_Range, "beta") ||
                  !Read_Switch(f, &r->f_given, "f vorgegeben") ||
                  !Read_Value(f, &r->f, kFactor_F_Range, "f") ||
                  !Read_Switch(f, &r->kc_from_table, "kc nach Tabelle 6.6") ||
                  !Read_Value(f, &r->kc, kKc_Range, "kc")))
        return EC3_1_Failed();
    if (v > 4) {
        // The imperfection rows are optional: a value that does not convert
        // keeps its default.
        for (double& e : r->e0_elastic)
            if (!Read_Optional(f, e, kE0_Range, "e0/L elastisch")) return EC3_1_Failed();
        for (double& e : r->e0_plastic)
            if (!Read_Optional(f, e, kE0_Range, "e0/L plastisch")) return EC3_1_Failed();
    }
    if (g_verbose) printf(" EC3_1: version=%2d  (ok)\n", v);
    return 0;
}

int NAD_EC3_8_Read(FILE* f, NAD_EC3_8* r) {
    if (!f || !r) return 1;
    NAD_EC3_8_Defaults(r);
    r->version = 0;
    int v;
    if (fscanf(f, "%d", &v) != 1) return EC3_8_Failed();
    if (!Read_Connection_Factors(f, r)) return EC3_8_Failed();
    // Version 1 adds nothing to the six factors of version 0. Version 3 reads the note, eta and
    // the four gamma_Mf as well, and leaves gamma_M_ser at 1.0 and gamma_Mu at 1.1.
    if (v > 1 && (!Read_Code(f, &r->shear_lag_note, 2, 3, "Anmerkung zur mittragenden Breite") ||
                  !Read_Value(f, &r->eta, kEta_Range, "eta")))
        return EC3_8_Failed();
    if (v > 2)
        for (double& g : r->gamma_Mf)
            if (!Read_Factor(f, &g, "gamma Mf")) return EC3_8_Failed();
    if (v > 3 && !Read_Factor(f, &r->gamma_M_ser, "gamma M,ser")) return EC3_8_Failed();
    if (v > 4 && !Read_Factor(f, &r->gamma_Mu, "gamma Mu")) return EC3_8_Failed();
    // Stored last, so a record that failed part way keeps version 0 and NAD_EC3_8_Compare does not
    // judge its values.
    r->version = v;
    if (g_verbose) printf(" EC3_8: version=%2d  (ok)\n", v);
    return 0;
}

int NAD_EC3_Read(FILE* f, NAD_EC3_Part* part, int in_set_file, int* complete) {
    // Cleared before anything can return, so every early exit below reports an incomplete read.
    if (complete) *complete = 0;
    if (!f || !part) return in_set_file;
    part->variant = 0;
    NAD_EC3_1_Defaults(&part->ec3_1);
    NAD_EC3_8_Defaults(&part->ec3_8);
    part->ec3_1.version = 0;
    part->ec3_8.version = 0;
    int r;
    if (in_set_file == 0) {
        // The stop text ends the search at the next line that begins with #NAD, so values behind
        // that line are not taken for this block.
        r = Find_Block_Header(f, " EC3 Parameter", "#NAD", nullptr);
        if (r != 1) {
            // Short legacy layout: variant, the EC3-1 record and the six
            // connection factors under " EC3-8 Parameter".
            r = Find_Block_Header(f, " EC3-8 Parameter", "#NAD", nullptr);
            // The failed first search put the file back, so this one covers the same lines again.
            if (r != 1) return r;
            int n = fscanf(f, "%d", &part->variant);
            // n is 0 for text that is no number and EOF at the end of the file; a caller tells
            // that 0 from success by *complete.
            if (n != 1) return n;
            r = NAD_EC3_1_Read(f, &part->ec3_1);
            if (r != 0) return r;
            NAD_EC3_8& e = part->ec3_8;
            double*    six[6] = {&e.gamma_M3,     &e.gamma_M4, &e.gamma_M5,
                                 &e.gamma_M6_ser, &e.gamma_M7, &e.gamma_M3_ser};
            for (int i = 0; i < 6; ++i) {
                n = fscanf(f, "%lf", six[i]);
                if (n != 1) return n;
                // The number is already in the record when it is checked, and the return value is
                // 0 either way; *complete is what marks the rejected one.
                if (!Check_Value(*six[i], kPartial_Factor_Range, kConnectionFactorNames[i]))
                    return 0;
            }
            // ec3_8.version is still 0 here, as this layout has no version number for the
            // connection factors, so NAD_EC3_8_Compare reports no difference for them.
            if (complete) *complete = 1;
            return 0;
        }
        // Skipped for set files, where the variant therefore stays 0 and the caller has to supply
        // it.
        int n = fscanf(f, "%d", &part->variant);
        if (n != 1) return n;
    }
    r = Find_Block_Header(f, " EC3-1 Parameter", "#NAD", nullptr);
    if (r != 1) return r;
    r = NAD_EC3_1_Read(f, &part->ec3_1);
    if (r != 0) return r;
    // The number reads stop behind the last value; the rest of that line is passed over by this
    // search as a line without the header.
    r = Find_Block_Header(f, " EC3-8 Parameter", "#NAD", nullptr);
    if (r != 1) return r;
    r = NAD_EC3_8_Read(f, &part->ec3_8);
    if (complete) *complete = r == 0 ? 1 : 0;
    return r;
}

int NAD_EC3_1_Compare(const NAD_EC3_1* a, const NAD_EC3_1* b) {
    if (!a || !b) return 1;
    // With versions 1 and 5 the result is 0 even if gamma_M1 is 1.0 in one and 1.1 in the other.
    if (a->version <= 1 || b->version <= 1) return 0;
    // Switches must match exactly, reals within the tolerance. f and kc count even when their
    // switches do not select them, so two records with f_given 0 but different f are different.
    bool same =
        Same(a->gamma_M0, b->gamma_M0) && Same(a->gamma_M1, b->gamma_M1) &&
        Same(a->gamma_M2, b->gamma_M2) && Same(a->gamma_M0_acc, b->gamma_M0_acc) &&
        Same(a->gamma_M1_acc, b->gamma_M1_acc) && Same(a->gamma_M2_acc, b->gamma_M2_acc) &&
        a->chi_LT_modified == b->chi_LT_modified && Same(a->gamma_M_fi, b->gamma_M_fi) &&
        Same(a->lambda_LT0, b->lambda_LT0) && Same(a->beta, b->beta) && a->f_given == b->f_given &&
        Same(a->f, b->f) && a->kc_from_table == b->kc_from_table && Same(a->kc, b->kc) &&
        Same_Rows(a->e0_elastic, b->e0_elastic, 5) && Same_Rows(a->e0_plastic, b->e0_plastic, 5);
    return same ? 0 : 1;
}

int NAD_EC3_8_Compare(const NAD_EC3_8* a, const NAD_EC3_8* b) {
    if (!a || !b) return 1;
    if (a->version <= 0 || b->version <= 0) return 0;
    bool same = Same(a->gamma_M3, b->gamma_M3) && Same(a->gamma_M4, b->gamma_M4) &&
                Same(a->gamma_M5, b->gamma_M5) && Same(a->gamma_M6_ser, b->gamma_M6_ser) &&
                Same(a->gamma_M7, b->gamma_M7) && Same(a->gamma_M3_ser, b->gamma_M3_ser) &&
                a->shear_lag_note == b->shear_lag_note && Same(a->eta, b->eta) &&
                Same_Rows(a->gamma_Mf, b->gamma_Mf, 4) && Same(a->gamma_M_ser, b->gamma_M_ser) &&
                Same(a->gamma_Mu, b->gamma_Mu);
    return same ? 0 : 1;
}

int NAD_EC3_Compare(const NAD_EC3_Part* a, const NAD_EC3_Part* b) {
    if (!a || !b) return 1;
    if (NAD_EC3_1_Compare(&a->ec3_1, &b->ec3_1) != 0) return 1;
    // The variant counts even when the records are too old to be compared.
    if (a->variant != b->variant) return 1;
    return NAD_EC3_8_Compare(&a->ec3_8, &b->ec3_8) != 0 ? 1 : 0;
}

void NAD_EC3_1_Copy(NAD_EC3_1* target, const NAD_EC3_1* source) {
    if (!target || !source) return;
    // The target keeps its own version, because the assignment below replaces the whole struct,
    // arrays included.
    int version = target->version;
    *target = *source;
    target->version = version;
}

void NAD_EC3_8_Copy(NAD_EC3_8* target, const NAD_EC3_8* source) {
    if (!target || !source) return;
    int version = target->version;
    *target = *source;
    target->version = version;
}

// The variant is not copied, so NAD_EC3_Compare can still return 1 after a copy.
void NAD_EC3_Copy(NAD_EC3_Part* target, const NAD_EC3_Part* source) {
    if (!target || !source) return;
    NAD_EC3_1_Copy(&target->ec3_1, &source->ec3_1);
    NAD_EC3_8_Copy(&target->ec3_8, &source->ec3_8);
}

int Find_Block_Header(FILE* f, const char* header, const char* stop, int* value) {
    if (!f || !header) return 0;
    long        start = ftell(f);
    size_t      n = strlen(header);
    size_t      n_stop = stop ? strlen(stop) : 0;
    std::string line;
    while (NAD_Read_Line(f, line, 299)) {
        // Only the beginning of the line has to match: " EC3 Parameter" does not find " EC3-8
        // Parameter", as the fifth character is a blank in one and a hyphen in the other. The
        // header is tested before the stop text and wins if both fit.
        if (line.compare(0, n, header) == 0) {
            int v;
            // With header "#NAD" a line "#NAD 7" gives 7; without a number behind the header
            // *value stays as it was.
            if (value && sscanf(line.c_str() + n, "%d", &v) == 1) *value = v;
            return 1;
        }
        if (stop && line.compare(0, n_stop, stop) == 0) {
            // Leaves the stop line unread for the caller, who can search again for another header
            // from the same place.
            fseek(f, start, SEEK_SET);
            return 2;
        }
        if (g_verbose && line.size() > 1) printf("***** Spooling *****: %s\n", line.c_str());
    }
    fseek(f, start, SEEK_SET);
    return 0;
}
