/*
 * Fills, compares, stores and prints the twelve partial safety factors of a connection, which hold
 * either the user's values or those of the active annex set. Comparison, writing, reading and
 * printing reach the fields through one index order, 0 to 11. Partial_Factors_Update overwrites
 * the record from the annex parts, while reading and printing take the values as they stand, so a
 * standardised record needs an update after it is read or after the annex set changes. The EN 1999
 * values come through a replaceable function pointer shared by all records.
 */
#include "model/partial_factors.h"

#include "base/line_reader.h"
#include "base/numeric.h"
#include "base/value_ranges.h"
#include "nad/nad_set.h"
#include "printout/markup.h"
#include "printout/paragraph.h"

namespace {

// gamma_M0 and gamma_M1 of the active set's EN 1999 part.
const void* Active_EC9_Part(double* out) {
    const NAD_EC9_Part* ec9 = NAD_Get_EC9();
    if (ec9 && out) {
        out[0] = ec9->gamma_M0;
        out[1] = ec9->gamma_M1;
    }
    return ec9;
}

// Never null: it starts with the default, and Set_Annex_EC9_Factor_Source turns null back into it,
// so it is called below without a test.
Annex_EC9_Factor_Source g_ec9_source = Active_EC9_Part;

// Factors compare equal within 0.01.
constexpr double kFactorTolerance = 0.01;
// The tolerance is inclusive: a difference of exactly 0.01 still counts as equal.
constexpr double kInclusiveSlack = 1e-9;

// The names of gamma_M0, gamma_M1 and gamma_M2 in a refusal.
const char* const kFactorNames[3] = {"Teilsicherheitsbeiwert gamma M0", "",
                                     "Teilsicherheitsbeiwert gamma M2"};

// The twelve factors in field order.
double* Factor(Partial_Factors* pf, int i) {
    // This is also the order of the numbers in the input file and of the indices in kPrintRows; a
    // factor inserted in the middle would shift the values of existing files. i has to lie in 0 to
    // 11.
    double* const f[12] = {&pf->gamma_M0,     &pf->gamma_M1,    &pf->gamma_M2,     &pf->gamma_M3,
                           &pf->gamma_M4,     &pf->gamma_M5,    &pf->gamma_M6_ser, &pf->gamma_M7,
                           &pf->gamma_M3_ser, &pf->gamma_M_ser, &pf->gamma_M_fi,   &pf->gamma_Mu};
    return f[i];
}

double Factor_Value(const Partial_Factors* pf, int i) {
    return *Factor(const_cast<Partial_Factors*>(pf), i);
}

// The first nine factors of the EN 1993 part, in field order.
void EC3_Nine(const NAD_EC3_Part* a, double* out) {
    // Partial_Factors_Update passes the address of gamma_M0 as out, so the first nine double
    // fields of Partial_Factors have to stay adjacent and in this order.
    out[0] = a->ec3_1.gamma_M0;
    out[1] = a->ec3_1.gamma_M1;
    out[2] = a->ec3_1.gamma_M2;
    out[3] = a->ec3_8.gamma_M3;
    out[4] = a->ec3_8.gamma_M4;
    out[5] = a->ec3_8.gamma_M5;
    out[6] = a->ec3_8.gamma_M6_ser;
    out[7] = a->ec3_8.gamma_M7;
    out[8] = a->ec3_8.gamma_M3_ser;
}

// One printout line per factor, in the order of the sheet and the printout.
struct Print_Row {
    int         bits;
    int         field; // index in field order
    const char* format;
};

const Print_Row kPrintRows[] = {
    {kMaskGammaM0, 0, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n"},
    {kMaskGammaM1, 1,
     "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n"},
    {kMaskGammaM2, 2,
     "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = "
     "%.2lf\n"},
    {kMaskGammaM3, 3, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n"},
    {kMaskGammaM3ser, 8, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n"},
    {kMaskGammaM4, 4, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n"},
    {kMaskGammaM6ser, 6, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n"},
    {kMaskGammaM5, 5, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n"},
    {kMaskGammaM7, 7, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n"},
    {kMaskGammaMser, 9, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n"},
    {kMaskGammaMfi, 10, "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n"},
    {kMaskGammaMu, 11, "%sBeanspruchbarkeit der Verankerung └╬\\Mu╬r = %.2lf\n"},
};

} // namespace

void Partial_Factors_Init(Partial_Factors* pf) {
    if (!pf) return;
    *pf = Partial_Factors{};
}

void Partial_Factors_Copy(const Partial_Factors* src, Partial_Factors* dst) {
    if (!dst) return;
    Partial_Factors_Init(dst);
    if (src) *dst = *src;
}

int Partial_Factors_Equal(const Partial_Factors* a, const Partial_Factors* b) {
    if (!a || !b) return 0;
    if (a->standardised != b->standardised) return 0;
    // 1.10 and 1.11 count as equal, 1.10 and 1.12 do not; the slack absorbs the binary rounding of
    // a difference such as 1.11 - 1.10.
    for (int i = 0; i < 12; ++i)
        if (!Reals_Equal(Factor_Value(a, i), Factor_Value(b, i),
                         kFactorTolerance + kInclusiveSlack))
            return 0;
    return 1;
}

void Partial_Factors_Update(Partial_Factors* pf) {
    // This return keeps a refresh from overwriting the user's own values.
    if (!pf || pf->standardised == 0) return;
    const NAD_EC3_Part* ec3 = NAD_Get_EC3();
    switch (pf->annex_part) {
    case kAnnexPartEN1993:
        if (ec3) EC3_Nine(ec3, &pf->gamma_M0);
        break;
    case kAnnexPartEN1999: {
        double two[2];
        if (g_ec9_source(two)) {
            // Only two factors come from this part; gamma_M2 to gamma_M3_ser keep what the record
            // held before.
            pf->gamma_M0 = two[0];
            pf->gamma_M1 = two[1];
        }
        break;
    }
    default:
        for (int i = 0; i < 9; ++i) *Factor(pf, i) = 0.0;
        break;
    }
    pf->gamma_M_ser = ec3 ? ec3->ec3_8.gamma_M_ser : 0.0;
    pf->gamma_M_fi = ec3 ? ec3->ec3_1.gamma_M_fi : 0.0;
    pf->gamma_Mu = ec3 ? ec3->ec3_8.gamma_Mu : 0.0;
}

const void* Partial_Factors_From_Annex(int annex_part, double* out) {
    if (annex_part == kAnnexPartEN1993) {
        const NAD_EC3_Part* ec3 = NAD_Get_EC3();
        if (ec3 && out) EC3_Nine(ec3, out);
        return ec3;
    }
    if (annex_part == kAnnexPartEN1999) {
        // The source gets a real buffer of two even when out is null, so a caller can ask just
        // whether the part exists.
        double      two[2];
        const void* part = g_ec9_source(two);
        if (part && out) {
            out[0] = two[0];
            out[1] = two[1];
        }
        return part;
    }
    if (out)
        for (int i = 0; i < 9; ++i) out[i] = 0.0;
    return nullptr;
}

double Annex_Gamma_M_ser() {
    const NAD_EC3_Part* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->ec3_8.gamma_M_ser : 0.0;
}

double Annex_Gamma_M_fi() {
    const NAD_EC3_Part* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->ec3_1.gamma_M_fi : 0.0;
}

int Partial_Factors_Write(FILE* file, const Partial_Factors* pf) {
    if (!file || !pf) return 1;
    bool ok = fprintf(file, " %d\n", kPartialFactorsBlockVersion) >= 0;
    ok = ok && fprintf(file, " %d\n", pf->standardised) >= 0;
    for (int i = 0; ok && i < 12; ++i) ok = fprintf(file, " %lf", Factor_Value(pf, i)) >= 0;
    ok = ok && fprintf(file, "\n") >= 0;
    // ferror also catches an error that an earlier write left on the stream.
    return ok && !ferror(file) ? 0 : 1;
}

int Partial_Factors_Read(FILE* file, Partial_Factors* pf) {
    if (!file || !pf) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_Data_Version(version, kPartialFactorsBlockVersion)) return 1;
    // The switch has to be read first, because it decides below whether gamma_M0 and gamma_M2 are
    // range-checked.
    if (!Read_Switch(file, &pf->standardised, "genormte Sicherheitsbeiwerte")) return 1;
    // Nine factors in every version; version n adds the (9 + n)-th.
    const int count = version >= 3 ? 12 : 9 + (version > 0 ? version : 0);
    // Version 0 holds 9 values; version 1 adds gamma_M_ser, version 2 gamma_M_fi and version 3
    // gamma_Mu. A value is stored before its range is checked, so a refused one stays in the
    // record.
    for (int i = 0; i < count; ++i) {
        if (!Read_Finite_Double(file, Factor(pf, i))) return 1;
        // The user's factors that the connection's checks divide by (those
        // of kPartialFactorsMask); the annex's are taken afresh from the set.
        if (!pf->standardised && (i == 0 || i == 2) &&
            !Check_Value(*Factor(pf, i), kPartial_Factor_Range, kFactorNames[i]))
            return 1;
    }
    return 0;
}

void Partial_Factors_Print(const Partial_Factors* pf, FILE* p, int mask) {
    if (!pf || !p) return;
    if (pf->standardised == 0)
        ZOZ_Para_Printf(p, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n",
                        Line_Prefix);
    // Mask 6 shares the bit 4 with gamma_M0 (0x154) and the bit 2 with gamma_M2 (0x73) but none
    // with the other rows, so it prints two lines; mask 0 prints all twelve.
    for (const Print_Row& row : kPrintRows)
        if (mask == 0 || (mask & row.bits))
            ZOZ_Para_Printf(p, row.format, Line_Prefix, Factor_Value(pf, row.field));
}

void Set_Annex_EC9_Factor_Source(Annex_EC9_Factor_Source source) {
    g_ec9_source = source ? source : Active_EC9_Part;
}
