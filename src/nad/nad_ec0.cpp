#include "nad/nad_ec0.h"

#include <cstring>

#include "base/numeric.h"
#include "nad/nad_block_words.h"
#include "nad/nad_ec3.h"
#include "nad/nad_host.h"
#include "nad/nad_raw_part.h"

const char* const kNadEC0BuildingActionLabel[kNadEC0BuildingActions] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
    "Erdbeben"};

const char* const kNadEC0BuildingCategoryLabel[kNadEC0BuildingCategories] = {
    "Wohn-, Büroräume",
    "Versammlungs-, Verkaufsräume",
    "Lagerräume",
    "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN",
    "Dächer",
    "Schnee/Eis bis 1000 m ü.NN",
    "Schnee/Eis über 1000 m ü.NN",
    "Wind",
    "Temperatur",
    "Baugrundsetzungen",
    "sonstige Einwirkungen"};

const char* const kNadEC0CategoryText[kNadEC0BuildingCategories] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", ""};

const char* const kNadEC0BridgeActionLabel[kNadEC0BridgeActions] = {
    "ständige Lasten",
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr",
    "Fußgängerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten",
    "Bauausführung",
    "Temperatur",
    "außergewöhnliche Einwirkungen",
    "Erdbeben"};

const char* const kNadEC0RoadLabel[kNadEC0RoadRows] = {"gr1a Doppelachse",
                                                       "gr1a Gleichmäßig verteilte Last",
                                                       "gr1a Geh- und Radwegbelastung",
                                                       "gr1b (Einzelachse)",
                                                       "gr2 (Horizontalkräfte",
                                                       "gr3 (Gehwegbelastung)",
                                                       "gr4 (LM4 - Menschengedränge)",
                                                       "gr5 (LM5 - Spezialfahrzeuge)",
                                                       "Wind ständige Bemessungssituation",
                                                       "Temperatur",
                                                       "Baugrundsetzungen",
                                                       "Temperaturlasten",
                                                       "Schneelasten (Bauzeit)",
                                                       "Lasten aus Bauausführung"};

const char* const kNadEC0FootLabel[kNadEC0FootRows] = {
    "gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r", "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r"};

const char* const kNadEC0RailLabel[kNadEC0RailRows] = {"LM 71",
                                                       "SW/0",
                                                       "SW/2",
                                                       "Unbeladener Zug",
                                                       "HSLM",
                                                       "Seitenstoß",
                                                       "Lasten auf Dienstwege",
                                                       "Betriebslastenzug",
                                                       "Horizontaler Erddruck infolge",
                                                       "Aerodynamische Einwirkungen",
                                                       "gr11 (LM 71 + SW/0)",
                                                       "gr12 (LM 71 + SW/0)",
                                                       "gr13 (Bremsen/Anfahren)",
                                                       "gr14 (Zentrifugalkraft/Seitenstoß)",
                                                       "gr15 (unbeladener Zug)",
                                                       "gr16 (SW/2)",
                                                       "gr17 (SW/2)",
                                                       "gr21 (LM 71 +SW/0)",
                                                       "gr22 (LM 71 +SW/0)",
                                                       "gr23 (Bremsen/Anfahren)",
                                                       "gr24 (Zentrifugalkraft/Seitenstoß)",
                                                       "gr26 (SW/2)",
                                                       "gr27 (SW/2)",
                                                       "gr31 (LM 71 +SW/0)",
                                                       "Aerodynamische Einwirkungen",
                                                       "Allgemeine Lasten aus",
                                                       "F╬\\wk╬r   ",
                                                       "F╬\\W╬/**   ╬r",
                                                       "T╬\\k╬r   ",
                                                       "Q╬\\Sn,k╬r (Bauausführung)   ",
                                                       "Q╬\\c╬r   "};

namespace {

constexpr double kBuildingGamma[kNadEC0Situations][kNadEC0BuildingActions][2] = {
    {{1.35, 1.00}, {1.50, 0}, {1.35, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {1.00, 1.00}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {1.00, 1.00}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
};

constexpr double kBuildingPsi[kNadEC0BuildingCategories][4] = {
    {0.70, 0.50, 0.30, 0.30}, {0.70, 0.70, 0.60, 0.60}, {1.00, 0.90, 0.80, 0.80},
    {0.70, 0.70, 0.60, 0.60}, {0.70, 0.50, 0.30, 0.30}, {0, 0, 0, 0},
    {0.50, 0.20, 0, 0.50},    {0.70, 0.50, 0.20, 0.50}, {0.60, 0.20, 0, 0},
    {0.60, 0.50, 0, 0},       {1.00, 1.00, 1.00, 1.00}, {0.80, 0.70, 0.50, 0.50},
};

// Bridges: the persistent and transient situation, then the column the three
// other situations share.
constexpr double kBridgePersistent[kNadEC0BridgeActions][2] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0},
    {1.35, 0},    {1.50, 0},    {1.50, 0},    {1.45, 0},    {1.20, 0},
    {1.50, 0},    {1.50, 0},    {1.50, 0},    {0, 0},       {0, 0}};
constexpr double kBridgeOther[kNadEC0BridgeActions][2] = {
    {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 0},
    {1.00, 0},    {1.00, 0},    {1.00, 0},    {1.00, 0},    {1.00, 0},
    {1.00, 0},    {1.00, 0},    {1.00, 0},    {0, 0},       {0, 0}};

constexpr double kRoad[kNadEC0RoadRows][3] = {
    {0.75, 0.75, 0}, {0.40, 0.40, 0},    {0.40, 0.40, 0}, {0, 0.75, 0},    {0, 0, 0},
    {0, 0.40, 0},    {0, 0, 0},          {0, 0, 0},       {0.60, 0.20, 0}, {0.80, 0, 0},
    {1.00, 0, 0},    {0.60, 0.60, 0.50}, {0.80, 0, 0},    {1.00, 0, 1.00}};

constexpr double kFoot[kNadEC0FootRows][3] = {{0.40, 0.40, 0}, {0, 0, 0},          {0, 0, 0},
                                              {0.30, 0.20, 0}, {0.60, 0.60, 0.50}, {0.80, 0, 0},
                                              {1.00, 0, 1.00}};

// psi_1 of rows 0, 1 and 8 is the track factor "a"; the slots hold -0.1, -0.1
// and -0.2, which are never shown.
constexpr double kRail[kNadEC0RailRows][3] = {
    {0.80, -0.10, 0}, {0.80, -0.10, 0}, {0, 1.00, 0},    {1.00, 0, 0},       {1.00, 1.00, 0},
    {1.00, 0.80, 0},  {0.80, 0.50, 0},  {1.00, 1.00, 0}, {0.80, -0.20, 0},   {0.80, 0.50, 0},
    {0.80, 0.80, 0},  {0.80, 0.80, 0},  {0.80, 0.80, 0}, {0.80, 0.80, 0},    {0.80, 0.80, 0},
    {0.80, 0.80, 0},  {0.80, 0.80, 0},  {0.80, 0.70, 0}, {0.80, 0.70, 0},    {0.80, 0.70, 0},
    {0.80, 0.70, 0},  {0.80, 0.70, 0},  {0.80, 0.70, 0}, {0.80, 0.60, 0},    {0.80, 0.50, 0},
    {0.80, 0.50, 0},  {0.75, 0.50, 0},  {1.00, 0, 0},    {0.60, 0.60, 0.50}, {0.80, 0, 0},
    {1.00, 0, 1.00}};

// Reads n reals; false when one is missing or bad.
bool Reals(NAD_Block_Words& w, double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (w.Real(&v[i]) != kNadWord_Ok) return false;
    return true;
}

int Write_Rows(FILE* f, const double (*rows)[3], int n) {
    int r = 0;
    for (int i = 0; i < n && r >= 0; ++i)
        r = fprintf(f, " %.2f %.2f %.2f\n", rows[i][0], rows[i][1], rows[i][2]);
    return r;
}

// The block's fields into r (at its start values); false when it does not
// read through.
bool Parse(NAD_Block_Words& w, int h, NAD_EC0_Part* r) {
    const int situations = h > 0 ? kNadEC0Situations : 1;
    for (int s = 0; s < situations; ++s)
        for (auto& a : r->building_gamma[s])
            if (!Reals(w, a, 2)) return false;
    for (auto& c : r->building_psi)
        if (!Reals(w, c, 3)) return false;
    r->version = 2;
    int                   v;
    const NAD_Word_Result got = w.Integer(&v);
    if (got == kNadWord_End) return true; // an old block without the bridges
    if (got != kNadWord_Ok) return false;
    r->version = v;
    for (auto& s : r->bridge_gamma) {
        for (int a = 0; a < kNadEC0BridgeActions; ++a) {
            // Up to version 3 the pedestrian traffic has no pair of its own.
            if (v <= 3 && a == 7) continue;
            if (!Reals(w, s[a], 2)) return false;
        }
        if (v <= 3) {
            s[7][0] = s[6][0];
            s[7][1] = s[6][1];
        }
    }
    for (auto& row : r->road_bridge_psi)
        if (!Reals(w, row, 3)) return false;
    for (auto& row : r->footbridge_psi)
        if (!Reals(w, row, 3)) return false;
    for (auto& row : r->railway_bridge_psi)
        if (!Reals(w, row, 3)) return false;
    if (!Reals(w, r->track_factor, 3)) return false;
    if (v >= 5)
        for (auto& c : r->building_psi)
            if (w.Real(&c[3]) != kNadWord_Ok) return false;
    return true;
}

} // namespace

void NAD_EC0_Init(NAD_EC0_Part* r) {
    if (!r) return;
    memset(r, 0, sizeof *r);
    memcpy(r->building_gamma, kBuildingGamma, sizeof kBuildingGamma);
    memcpy(r->building_psi, kBuildingPsi, sizeof kBuildingPsi);
    for (int s = 0; s < kNadEC0Situations; ++s)
        memcpy(r->bridge_gamma[s], s == 0 ? kBridgePersistent : kBridgeOther,
               sizeof kBridgePersistent);
    memcpy(r->road_bridge_psi, kRoad, sizeof kRoad);
    memcpy(r->footbridge_psi, kFoot, sizeof kFoot);
    memcpy(r->railway_bridge_psi, kRail, sizeof kRail);
    r->track_factor[0] = 0.8;
    r->track_factor[1] = 0.7;
    r->track_factor[2] = 0.6;
}

int NAD_EC0_Write(FILE* f, const NAD_EC0_Part* r) {
    if (!f || !r) return 0;
    int n = 0;
    for (const auto& s : r->building_gamma)
        for (const auto& a : s)
            if (n >= 0) n = fprintf(f, " %.2f %.2f\n", a[0], a[1]);
    for (const auto& c : r->building_psi)
        if (n >= 0) n = fprintf(f, " %.2f %.2f %.2f\n", c[0], c[1], c[2]);
    if (n >= 0) n = fprintf(f, " %d\n", kNadEC0Version);
    for (const auto& s : r->bridge_gamma)
        for (const auto& a : s)
            if (n >= 0) n = fprintf(f, " %.2f %.2f\n", a[0], a[1]);
    if (n >= 0) n = Write_Rows(f, r->road_bridge_psi, kNadEC0RoadRows);
    if (n >= 0) n = Write_Rows(f, r->footbridge_psi, kNadEC0FootRows);
    if (n >= 0) n = Write_Rows(f, r->railway_bridge_psi, kNadEC0RailRows);
    if (n >= 0) n = Write_Rows(f, &r->track_factor, 1);
    for (const auto& c : r->building_psi)
        if (n >= 0) n = fprintf(f, " %.2f", c[3]);
    return n;
}

int NAD_EC0_Read_Text(const std::string& text, int header_version, NAD_EC0_Part* r) {
    if (!r) return -1;
    NAD_Block_Words w(text);
    if (w.At_End()) return 0;
    NAD_EC0_Part copy = *r;
    if (!Parse(w, header_version, &copy)) return -1;
    *r = copy;
    return 1;
}

int NAD_EC0_Read(FILE* f, NAD_EC0_Part* r, int in_set_file, std::string* text) {
    if (text) text->clear();
    if (!f || !r) return -1;
    int          h = 1;
    NAD_Raw_Part block;
    if (in_set_file) {
        NAD_Raw_Part_Read_Section(f, &block);
    } else {
        static const char* const kNextSet[] = {"#NAD"};
        const int                found = Find_Block_Header(f, " Lastfaktoren", "#NAD", &h);
        if (NAD_Verbose()) {
            if (found == 1)
                printf(" EC0: version=%2d  (ok)\n", h);
            else
                printf(" EC0:            (failed)\n");
        }
        if (found != 1) return 0;
        NAD_Raw_Part_Read_Until(f, &block, kNextSet, 1, false);
    }
    if (text) *text = block.text;
    return NAD_EC0_Read_Text(block.text, h, r);
}

int NAD_EC0_Compare(const NAD_EC0_Part* a, const NAD_EC0_Part* b) {
    if (!a || !b) return 1;
    double values[2][2 * 4 * 7 + 12 * 4 + 2 * 4 * 15 + 3 * (14 + 7 + 31) + 3];
    for (int k = 0; k < 2; ++k) {
        int i = 0;
        NAD_EC0_For_Each_Real(k == 0 ? a : b, [&](const double& v) { values[k][i++] = v; });
    }
    for (size_t i = 0; i < sizeof values[0] / sizeof values[0][0]; ++i)
        if (!NAD_Equal(values[0][i], values[1][i], kAnnex_Value_Tolerance)) return 1;
    return 0;
}

void NAD_EC0_Copy(NAD_EC0_Part* target, const NAD_EC0_Part* source) {
    if (!target || !source) return;
    const int version = target->version;
    *target = *source;
    target->version = version;
}

int NAD_EC0_Return_Zero() {
    return 0;
}
