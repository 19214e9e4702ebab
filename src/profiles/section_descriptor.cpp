/*
 * Keeps the description of a beam section and translates it between its forms: stored dims for two
 * ends, ten generic dims that mean the same for each shape, a key for the computing section, and a
 * text block. A descriptor is rolled (found by name in the profile table), parametric (its own
 * dims) or imported, and nearly every function branches on that. A type change goes through the
 * generic dims and back by Fill_End; a calculation goes from the descriptor at a position x to the
 * key and from there to Setup_Computing_Section. Imported sections are reached through the
 * callbacks in g_imports, so these must be set first, and are reference counted: a descriptor that
 * takes one over adds a reference, Release_Section_Descriptor gives it back.
 */
#include "profiles/section_descriptor.h"

#include "base/line_reader.h"
#include "base/quoted_text.h"
#include "profiles/profile_services.h"
#include "profiles/profile_table.h"
#include "profiles/section_setup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

Section_Import_Services g_imports;

// Valid positions start at 1. The 0 for a null section or a missing callback is what the callers
// take as failure.
int Import_Position(const Imported_Section* s) {
    return s && g_imports.position_of ? g_imports.position_of(s) : 0;
}

Imported_Section* Import_At(int position) {
    return g_imports.at_position ? g_imports.at_position(position) : nullptr;
}

// The type has to be tested too, because an imported descriptor also has parametric 0 after
// Set_Section_Descriptor_Import.
bool Is_Rolled(const Section_Descriptor& d) {
    return d.parametric == 0 && d.type != kSection_Type_Imported;
}

// Copies at most 35 characters of the name, trimmed of blanks on both sides.
void Store_Name(char* target, const char* name) {
    char buffer[kSection_Name_Size];
    Copy_Trim_Pad(name, buffer, sizeof buffer, Trim_Leading | Trim_Trailing);
    std::memcpy(target, buffer, sizeof buffer);
}

int First_Letter(const char* name) {
    return std::toupper(static_cast<unsigned char>(name[0]));
}

// The generic record of a rolled profile from its first four table values
// T0-T3; the default record when the table does not know the name.
Section_Generic_Dims Rolled_Generic(const Section_Descriptor& d, int* record) {
    float     values[kProfil_Values] = {};
    char      tag[5] = {};
    const int found = Lookup_Profile(d.name, values, tag);
    // Handed out before the test, so the caller also sees a result of 0 or less for an unknown
    // name.
    if (record) *record = found;
    if (found <= 0) return Default_Generic_Dims();
    const double         t0 = values[0], t1 = values[1], t2 = values[2], t3 = values[3];
    // T0-T3 of 30, 15, 0.7 and 1 give {30, 15, 0.7, 1, 15, 15, 1.4, 1.4, 1, 1}.
    Section_Generic_Dims g{{t0, t1, t2, t3, t1, t1, 2 * t2, 2 * t2, t3, t3}};
    const int            letter = First_Letter(d.name);
    // The width slots take the mean of T1 and T2: 11 and 1 give 6. The other slots stay as set
    // above.
    if (letter == 'Z') g.g[1] = g.g[4] = g.g[5] = (t1 + t2) / 2;
    // T0 and T1 are the two sides here, and rotation swaps them. With T0 = 10 and T1 = 1, slots 0,
    // 2 and 6 become 10, 1 and 2, or 1, 10 and 20 when rotated.
    if (letter == 'F') {
        if (d.rotated) {
            g.g[0] = t1;
            g.g[1] = t2;
            g.g[2] = t0;
            g.g[6] = g.g[7] = 2 * t0;
        } else {
            g.g[0] = t0;
            g.g[1] = t2;
            g.g[2] = t1;
            g.g[6] = g.g[7] = 2 * t1;
        }
        g.g[4] = g.g[5] = t2;
    }
    return g;
}

// Generic dims into the dims of one end by the type.
void Fill_End(int type, const Section_Generic_Dims& src, double* d) {
    // Writes just the entries that the type uses. The others keep what they held, so after a type
    // change they can still carry values of the former shape and must not be read.
    const double* g = src.g;
    switch (type) {
    case kSection_Type_Q31: d[0] = g[3], d[1] = g[2], d[2] = g[1], d[3] = g[0], d[4] = g[6]; break;
    case kSection_Type_Q23:
        d[0] = g[0], d[1] = g[4], d[2] = g[5], d[3] = g[2], d[4] = g[8], d[5] = g[9], d[6] = g[6],
        d[7] = g[7];
        break;
    case kSection_Type_Q24:
        d[0] = g[0], d[1] = g[4], d[2] = g[2], d[3] = g[8], d[4] = g[9], d[5] = g[6], d[6] = g[7];
        break;
    case kSection_Type_Flat_Bar: d[0] = g[0], d[1] = g[2]; break;
    case kSection_Type_Round_Bar: d[0] = g[2]; break;
    case kSection_Type_Q22:
        d[0] = g[0], d[1] = g[4], d[2] = g[5], d[4] = g[9], d[5] = g[8], d[6] = g[2];
        break;
    default: // 0-6, rolled, imported and unknown types
        d[0] = g[0], d[1] = g[1], d[5] = g[3], d[6] = g[2];
        break;
    }
}

// Generic dims of one end of a parametric descriptor by its type; false for
// a type without a row.
bool Generic_Of_End(int type, const double* d, Section_Generic_Dims* out) {
    // Fills all ten slots for a known type, so that a change to another shape finds a value
    // everywhere. What the type does not have is derived from its width: for types 0-6 a d[1] of
    // 10 gives 4 in slot 5 and 2 in slots 6 and 7. When the result is false, out is untouched.
    double* g = out->g;
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        g[0] = d[0], g[1] = d[1], g[2] = d[6], g[3] = d[5], g[4] = d[1], g[5] = 0.4 * d[1],
        g[6] = g[7] = 0.2 * d[1], g[8] = g[9] = d[5];
        return true;
    case kSection_Type_Q31:
        g[0] = d[3], g[1] = d[2], g[2] = d[1], g[3] = d[0], g[4] = d[2], g[5] = 2 * d[4],
        g[6] = g[7] = d[4], g[8] = g[9] = d[0];
        return true;
    case kSection_Type_Q23:
        g[0] = d[0], g[1] = d[1], g[2] = d[3], g[3] = d[4], g[4] = d[1], g[5] = d[2], g[6] = d[6],
        g[7] = d[7], g[8] = d[4], g[9] = d[5];
        return true;
    case kSection_Type_Q24:
        g[0] = d[0], g[1] = d[1], g[2] = d[2], g[3] = d[3], g[4] = d[1], g[5] = 2 * d[6],
        g[6] = d[5], g[7] = d[6], g[8] = d[3], g[9] = d[4];
        return true;
    case kSection_Type_Flat_Bar:
        g[0] = g[1] = d[0], g[2] = g[3] = d[1], g[4] = d[0], g[5] = 0.4 * d[0],
        g[6] = g[7] = 0.2 * d[0], g[8] = g[9] = d[1];
        return true;
    case kSection_Type_Round_Bar:
        g[0] = g[1] = 10 * d[0], g[2] = g[3] = d[0], g[4] = 10 * d[0], g[5] = 4 * d[0],
        g[6] = g[7] = 2 * d[0], g[8] = g[9] = d[0];
        return true;
    case kSection_Type_Q22:
        g[0] = d[0], g[1] = d[1], g[2] = d[6], g[3] = d[5], g[4] = d[1], g[5] = d[2],
        g[6] = g[7] = 0.2 * d[1], g[8] = d[5], g[9] = d[4];
        return true;
    default: return false;
    }
}

// (1 - x) e1 + x e2 into both ends.
void Interpolate_Ends(Section_Descriptor& d, double x) {
    // Both ends get the same value, so later code may read dims[0] alone. x is not limited:
    // outside 0 to 1 the line between the ends is extended.
    for (int i = 0; i < kSection_Dims; ++i) {
        const double v = (1 - x) * d.dims[0][i] + x * d.dims[1][i];
        d.dims[0][i] = d.dims[1][i] = v;
    }
}

void Copy_End_1_To_End_2(Section_Descriptor& d) {
    std::memcpy(d.dims[1], d.dims[0], sizeof d.dims[0]);
}

// Key kind of each parametric type 0-12.
constexpr int kKey_Kind_Of_Type[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

void Set_Rolled_Name_From_List(Section_Descriptor& d) {
    const int count = Rolled_Name_Count(d.family);
    // The marker for a profile given by its dims is no list position. It is kept, as
    // Change_Section_Descriptor_Type tests for it, and the name stays too.
    if (d.position == kSection_Position_By_Dims) return;
    // The upper limit comes first, so that an empty list, which gives -1 here, still ends at
    // position 0.
    if (d.position >= count) d.position = count - 1;
    if (d.position < 0) d.position = 0;
    if (const char* n = Rolled_Name(d.family, d.position)) Store_Name(d.name, n);
}

// The family that a rolled descriptor takes for a new shape type; 0 when the
// type has no rolled family.
int Rolled_Family_For(int type, int family) {
    // A family that already fits the new type is kept, otherwise the type's default is taken. For
    // type 0, family 9 stays 9, while family 8 becomes 5.
    switch (type) {
    case 0:
        for (int f : {3, 4, 5, 7, 9, 12})
            if (family == f) return family;
        return 5;
    case 1: return 8;
    case 2: return family == 2 || family == 11 ? family : 2;
    case 3: return family == 1 ? 1 : 10;
    case 4: return 6;
    case 5: return 13;
    default: return 0;
    }
}

} // namespace

// The callbacks are copied, so the caller's struct need not outlive the call. Null clears them
// all; from then on no import can be found or named.
void Set_Section_Import_Services(const Section_Import_Services* s) {
    g_imports = s ? *s : Section_Import_Services{};
}

const Section_Import_Services& Get_Section_Import_Services() {
    return g_imports;
}

// These are the values that Rolled_Generic would derive from T0-T3 of 20, 10, 1 and 1. They stand
// in for an unknown name, an imported section or a type without a row.
Section_Generic_Dims Default_Generic_Dims() {
    return Section_Generic_Dims{{20, 10, 1, 1, 10, 10, 2, 2, 1, 1}};
}

// Overwrites the import pointer without giving its reference back, so a descriptor that holds one
// must be released first. Raw memory, on the other hand, has to pass through here before any of
// the Set functions, because they begin by releasing d->import. The dims stay 0 until
// Refresh_Section_Descriptor reads the table.
int Init_Section_Descriptor(Section_Descriptor* d) {
    if (!d) return 0;
    std::memset(d, 0, sizeof *d);
    d->type = 0;
    d->grade = 5;
    d->owner_value = 110;
    d->family = 5;
    d->position = 32;
    d->record = 311;
    d->reserved_3 = 7319;
    d->values[0] = 180.0;
    d->values[1] = 1.0;
    std::strcpy(d->name, "IPE300");
    d->import = nullptr;
    return 1;
}

// The copy counts as a further holder of the import and needs its own release. An import that the
// target held before is not given back here, so release the target first.
int Copy_Section_Descriptor(Section_Descriptor* target, const Section_Descriptor* source) {
    if (!target || !source) return 0;
    if (target != source) *target = *source;
    Profil_Import_Add_Ref(target->import, 1);
    return 1;
}

// Only the import goes; type and dims stay. The returned pointer no longer has a reference from
// this descriptor behind it.
Imported_Section* Release_Section_Descriptor(Section_Descriptor* d) {
    if (!d) return nullptr;
    Imported_Section* s = d->import;
    Profil_Import_Add_Ref(s, -1);
    d->import = nullptr; // a second release must not count again
    return s;
}

// The name must not point into *d, since the record is cleared before the name is read. Without a
// name the default name stays and the dims remain 0, as no refresh takes place.
int Set_Section_Descriptor_Profile(Section_Descriptor* d, int grade, int owner_value,
                                   const char* name) {
    if (!d) return 0;
    Release_Section_Descriptor(d);
    Init_Section_Descriptor(d);
    d->type = 0;
    d->parametric = 0;
    d->grade = grade;
    d->owner_value = owner_value;
    if (name) {
        Store_Name(d->name, name);
        Refresh_Section_Descriptor(d);
    }
    return 1;
}

int Set_Section_Descriptor_Shape(Section_Descriptor* d, int grade, int owner_value, int type,
                                 int haunch, const Section_Generic_Dims* end_1,
                                 const Section_Generic_Dims* end_2) {
    if (!d) return 0;
    Release_Section_Descriptor(d);
    Init_Section_Descriptor(d);
    d->type = type;
    d->parametric = 1;
    d->haunch = haunch ? 1 : 0;
    d->grade = grade;
    d->owner_value = owner_value;
    // The type, parametric and haunch must be set by now: they decide the layout of the dims and
    // whether the second end is used. If either end is missing, the dims stay 0.
    if (end_1 && end_2) Generic_Dims_To_Descriptor(d, end_1, end_2);
    return 1;
}

// A null import is accepted and still gives 1, but such a descriptor yields no key, because its
// position is 0.
int Set_Section_Descriptor_Import(Section_Descriptor* d, int grade, int owner_value,
                                  Imported_Section* import) {
    if (!d) return 0;
    Release_Section_Descriptor(d);
    Init_Section_Descriptor(d);
    d->type = kSection_Type_Imported;
    d->grade = grade;
    d->owner_value = owner_value;
    if (import) {
        d->import = import;
        Profil_Import_Add_Ref(import, 1);
    }
    return 1;
}

// Writes the same four entries as Fill_End does for type 0. An unknown name also returns 1: the
// dims are then the default 20, 10, 1, 1, and only a record of 0 or less tells of it.
int Refresh_Section_Descriptor(Section_Descriptor* d) {
    if (!d) return 0;
    if (!Is_Rolled(*d)) return 1;
    int                        record = 0;
    const Section_Generic_Dims g = Rolled_Generic(*d, &record);
    d->record = record;
    d->dims[0][0] = g.g[0];
    d->dims[0][1] = g.g[1];
    d->dims[0][5] = g.g[3];
    d->dims[0][6] = g.g[2];
    Copy_End_1_To_End_2(*d);
    return 1;
}

void Descriptor_To_Generic_Dims(const Section_Descriptor* d, Section_Generic_Dims* end_1,
                                Section_Generic_Dims* end_2) {
    if (!end_1) return;
    Section_Generic_Dims g1 = Default_Generic_Dims(), g2 = g1;
    if (d && Is_Rolled(*d)) {
        g1 = g2 = Rolled_Generic(*d, nullptr);
    } else if (d && d->parametric && d->type != kSection_Type_Imported) {
        if (!Generic_Of_End(d->type, d->dims[0], &g1)) {
            g1 = Default_Generic_Dims();
            g2 = g1;
        } else if (d->haunch) {
            // The result needs no test, as the first end has already shown that the type has a
            // row.
            Generic_Of_End(d->type, d->dims[1], &g2);
        } else {
            g2 = g1;
        }
    }
    *end_1 = g1;
    if (end_2) *end_2 = g2;
}

void Generic_Dims_To_Descriptor(Section_Descriptor* d, const Section_Generic_Dims* end_1,
                                const Section_Generic_Dims* end_2) {
    if (!d || !end_1) return;
    // A rolled profile keeps its dims in the layout of type 0 whatever its type, which is also how
    // Refresh_Section_Descriptor stores them.
    const int type = Is_Rolled(*d) ? 0 : d->type;
    Fill_End(type, *end_1, d->dims[0]);
    // A tube gets equal ends even with the haunch flag set, so interpolating along it changes
    // nothing.
    if (d->haunch && type != kSection_Type_Tube)
        Fill_End(type, end_2 ? *end_2 : *end_1, d->dims[1]);
    else
        Copy_End_1_To_End_2(*d);
}

int Change_Section_Descriptor_Type(int type, Section_Descriptor* d) {
    if (!d) return 0;
    Section_Generic_Dims g1, g2;
    // Must come before the type changes, because the old type tells what the dims mean. A
    // parametric flat bar of 20 and 2 gives height and width 20 and both thicknesses 2 when it
    // turns into type 0.
    Descriptor_To_Generic_Dims(d, &g1, &g2);
    if (d->type == kSection_Type_Imported && type != kSection_Type_Imported) {
        Release_Section_Descriptor(d); // a shape holds no import
        d->parametric = 1;
    }
    if (type == kSection_Type_Imported) {
        // No import is attached here; d->import stays as it was.
        d->type = kSection_Type_Imported;
    } else if (Is_Rolled(*d)) {
        d->type = type;
        // Chooses a new name from the family's list but looks nothing up: the record and the dims,
        // filled below from g1, still belong to the former profile until
        // Refresh_Section_Descriptor is called.
        if (const int family = Rolled_Family_For(type, d->family)) {
            d->family = family;
            Set_Rolled_Name_From_List(*d);
            d->haunch = 0;
        } else if (type == kSection_Type_Tube) {
            d->haunch = 0;
            if (d->position == kSection_Position_By_Dims) {
                d->family = kSection_Family_Tube_Dims;
            } else {
                // A round tube is chosen by two positions, diameter and thickness. Both are
                // clamped before the name is built from them, and the clamped values are stored so
                // that positions and name agree.
                int  diameter = d->position, thickness = d->thickness_position;
                char name[16] = {};
                Clamp_Round_Tube_Indexes(&diameter, &thickness, nullptr);
                d->position = diameter;
                d->thickness_position = thickness;
                Round_Tube_Name(diameter, thickness, name);
                Store_Name(d->name, name);
            }
        } else if (type == kSection_Type_Flat_Bar && d->position == kSection_Position_By_Dims) {
            d->family = kSection_Family_Flat_Dims;
            d->haunch = 0;
        } else {
            // Without a rolled counterpart the descriptor becomes parametric and goes on with the
            // dims of the old profile. A flat bar chosen by list position also ends here.
            d->parametric = 1;
        }
    } else {
        d->type = type;
        if (type == kSection_Type_Tube) d->haunch = 0;
    }
    // Evaluated only now, since the branches above may have made a rolled descriptor parametric,
    // which changes the layout to fill.
    const int fill_type = Is_Rolled(*d) ? 0 : d->type;
    Fill_End(fill_type, g1, d->dims[0]);
    if (d->haunch && fill_type != kSection_Type_Tube)
        Fill_End(fill_type, g2, d->dims[1]);
    else
        Copy_End_1_To_End_2(*d);
    return 1;
}

// Cuts the haunch down to the stretch from a to b of its old length. Ends of 20 and 40 with a =
// 0.25 and b = 0.75 become 25 and 35. An end whose limit is within 1e-6 of 0 or 1 keeps its exact
// values.
int Restrict_Section_Descriptor_Haunch(Section_Descriptor* d, double a, double b) {
    if (!d) return 0;
    const bool a_differs = std::fabs(a) > 1e-6, b_differs = std::fabs(b - 1) > 1e-6;
    if (!d->haunch || (!a_differs && !b_differs)) return 1;
    for (int i = 0; i < kSection_Dims; ++i) {
        // Both old values are read first, because the new second end still needs the old first
        // one.
        const double e1 = d->dims[0][i], e2 = d->dims[1][i];
        if (a_differs) d->dims[0][i] = (1 - a) * e1 + a * e2;
        if (b_differs) d->dims[1][i] = (1 - b) * e1 + b * e2;
    }
    return 1;
}

int Section_Descriptor_At(Section_Descriptor* target, const Section_Descriptor* source, double x) {
    if (!target || !source) return 0;
    // Working on a copy leaves the source unchanged unless it is also the target. The haunch flag
    // survives with two equal ends, so a later interpolation gives the same section. As in
    // Copy_Section_Descriptor, an import held by the target before is not given back.
    Section_Descriptor d = *source;
    if (d.haunch)
        Interpolate_Ends(d, x);
    else
        Copy_End_1_To_End_2(d);
    *target = d;
    Profil_Import_Add_Ref(target->import, 1);
    return 1;
}

int Descriptor_To_Section_Key(const Section_Descriptor* source, double x,
                              Computing_Section_Key* key) {
    if (!key) return 0;
    std::memset(key, 0, sizeof *key);
    // A failed call leaves this kind in the key, so a key without a section can be told from a
    // filled one.
    key->kind = -1;
    if (!source) return 0;
    // A short-lived copy that does not count as a holder of the import, hence no reference is
    // added or released.
    Section_Descriptor d = *source;
    if (d.haunch) Interpolate_Ends(d, x);
    key->grade = d.grade;
    key->record = 0;

    if (d.type == kSection_Type_Imported) {
        const int position = Import_Position(d.import);
        if (position < 1) return 0;
        // The key names an import by its position, for example "    #Q000012" for 12. The four
        // leading characters match the prefix of a rolled name.
        snprintf(key->name, sizeof key->name, "    #Q%06d", position);
        key->kind = kSection_Kind_Imported;
        return 1;
    }
    if (!d.parametric) {
        // The prefix carries the rotation, and the name is padded or cut to 35 characters, so the
        // key name has 39.
        snprintf(key->name, sizeof key->name, "%s%-35.35s", d.rotated ? "-   " : "    ", d.name);
        key->record = d.record;
        key->kind = kSection_Kind_Rolled;
        return 1;
    }
    // Keeps the index inside the thirteen entries of kKey_Kind_Of_Type.
    if (d.type < 0 || d.type > kSection_Type_Q22) return 0;
    key->kind = kKey_Kind_Of_Type[d.type];
    // The first end is enough: after interpolation both are equal, and without a haunch only this
    // one counts.
    const double* e = d.dims[0];
    float*        k = key->dims;
    auto          set = [k](int i, double v) { k[i] = static_cast<float>(v); };
    switch (d.type) {
    case kSection_Type_Tube:
        set(0, e[0]);
        set(2, e[5]);
        break;
    // For this type and the next two, slot 6 takes twice the entry that Fill_End sets from generic
    // slot 2, so 1 becomes 2. The types in the default branch pass that entry on undoubled.
    case kSection_Type_Q31:
        set(0, e[2]), set(1, e[0]), set(2, e[4]), set(3, 0), set(4, e[2]), set(5, e[0]),
            set(6, 2 * e[1]), set(7, e[3]);
        break;
    case kSection_Type_Q23:
        set(0, e[2]), set(1, e[5]), set(2, e[6]), set(3, e[7]), set(4, e[1]), set(5, e[4]),
            set(6, 2 * e[3]), set(7, e[0]);
        break;
    case kSection_Type_Q24:
        set(0, e[1]), set(1, e[4]), set(2, e[5]), set(3, e[6]), set(4, e[1]), set(5, e[3]),
            set(6, 2 * e[2]), set(7, e[0]);
        break;
    case kSection_Type_Flat_Bar:
        set(0, e[0]);
        set(1, e[1]);
        break;
    case kSection_Type_Round_Bar:
        set(0, e[0]);
        set(1, 0);
        break;
    case kSection_Type_Q22:
        set(0, e[0]), set(1, e[5]), set(2, e[4]), set(3, e[6]), set(4, e[1]), set(5, e[2]);
        break;
    default: // I, hollow, channel, T, angle, Z: h, b, t_w, t_f
        set(0, e[0]), set(1, e[1]), set(2, e[6]), set(3, e[5]);
        break;
    }
    return 1;
}

int Setup_Section_From_Key(const double* transform, const Computing_Section_Key* key,
                           const float* key_dims, const char* key_name, int mode) {
    if (!key) return 0;
    FILE* file = nullptr;
    bool  opened = false;
    if (key->kind == kSection_Kind_Imported) {
        // A file that is already held is used as it is and left open; only one opened here is
        // closed after the setup. When neither can be had, the setup still runs, with a null file.
        file = g_imports.held_file ? g_imports.held_file() : nullptr;
        if (!file && g_imports.open_file) {
            file = g_imports.open_file("r");
            opened = file != nullptr;
        }
    }
    const int result =
        Setup_Computing_Section(transform, key, key_name, key_dims, mode, file, nullptr);
    if (opened) fclose(file);
    // Turns the result round: 0 or less from Setup_Computing_Section means success there, while
    // the callers here expect 1.
    return result <= 0 ? 1 : 0;
}

int Setup_Section_From_Descriptor(const Section_Descriptor* d, double x, const double* transform,
                                  int mode) {
    Computing_Section_Key key;
    if (!Descriptor_To_Section_Key(d, x, &key)) return 0;
    return Setup_Section_From_Key(transform, &key, key.dims, key.name, mode);
}

int Flat_Bar_Dims_Of_Descriptor(const Section_Descriptor* d, double x, double* width,
                                double* thickness) {
    double w = 0, t = 0;
    int    result = 0;
    if (d && Is_Rolled(*d)) {
        float values[kProfil_Values] = {};
        // The stored record must still be the one the table gives for the name. A descriptor whose
        // name changed without a refresh therefore yields 0 rather than the sides of another
        // profile.
        if (Get_Profile_Kind_Index(d->name) == kSection_Type_Flat_Bar && d->record >= 1 &&
            Lookup_Profile(d->name, values, nullptr) == d->record) {
            w = d->rotated ? values[1] : values[0];
            t = d->rotated ? values[0] : values[1];
            result = 1;
        }
    } else if (d && d->parametric && d->type == kSection_Type_Flat_Bar) {
        // Without a haunch x is ignored and the first end taken. With one, widths of 10 and 20 at
        // x = 0.25 give 12.5.
        const double f = d->haunch ? x : 0.0;
        w = (1 - f) * d->dims[0][0] + f * d->dims[1][0];
        t = (1 - f) * d->dims[0][1] + f * d->dims[1][1];
        result = 1;
    }
    // Also written on failure, as 0, so the caller's variables never keep old values.
    if (width) *width = w;
    if (thickness) *thickness = t;
    return result;
}

int Write_Section_Descriptor(FILE* file, const Section_Descriptor* d) {
    if (!file || !d) return 0;
    int position = 0;
    if (d->import) {
        // Resolved before the first output, so an import that cannot be named leaves nothing half
        // written in the file.
        position = Import_Position(d->import);
        if (position < 1) return 0; // the import could not be named again
    }
    bool          ok = fprintf(file, "%d %d %d\n", d->type, d->grade, d->owner_value) > 0;
    const int32_t ints[10] = {d->parametric,         d->family,    d->position,   d->haunch,
                              d->thickness_position, d->record,    d->reserved_1, d->rotated,
                              d->reserved_2,         d->reserved_3};
    for (int v : ints) ok = ok && fprintf(file, " %d", v) > 0;
    ok = ok && fputc('\n', file) != EOF;
    const double* rows[3] = {d->values, d->dims[0], d->dims[1]};
    for (const double* row : rows) {
        // Prints six decimals, so a value of 0.7123456 comes back as 0.712346.
        for (int i = 0; i < kSection_Dims; ++i) ok = ok && fprintf(file, " %lf", row[i]) > 0;
        ok = ok && fputc('\n', file) != EOF;
    }
    ok = ok && Write_Guillemet_String(file, d->name) == 0;
    ok = ok && fprintf(file, "\n%d\n", position) > 0;
    return ok ? 1 : 0;
}

int Read_Section_Descriptor(FILE* file, Section_Descriptor* d) {
    if (!file || !d) return 0;
    // Everything is read into this copy, so a block that breaks off leaves *d unchanged, though
    // the file has moved on. An import that *d held before is not released, so the caller must do
    // that first.
    Section_Descriptor r = *d;
    if (fscanf(file, " %d %d %d", &r.type, &r.grade, &r.owner_value) != 3) return 0;
    // The order has to match the list in Write_Section_Descriptor, as the block carries no field
    // names.
    int32_t* ints[10] = {&r.parametric,         &r.family,    &r.position,   &r.haunch,
                         &r.thickness_position, &r.record,    &r.reserved_1, &r.rotated,
                         &r.reserved_2,         &r.reserved_3};
    for (int32_t* v : ints)
        if (fscanf(file, " %d", v) != 1) return 0;
    double* rows[3] = {r.values, r.dims[0], r.dims[1]};
    // "%lf" also takes "nan" and "inf": a value that is no number is no block.
    for (double* row : rows)
        for (int i = 0; i < kSection_Dims; ++i)
            if (!Read_Finite_Double(file, &row[i])) return 0;
    char name[kGuillemet_Buffer_Size] = {};
    if (Read_Guillemet_String(file, name) <= 0) return 0;
    int position = 0;
    if (fscanf(file, " %d", &position) != 1) return 0;
    Imported_Section* import = position != 0 ? Import_At(position) : nullptr;
    // Position 0 is allowed, because an imported descriptor without a section is written that way.
    // For other types a position that cannot be found just leaves the import null.
    if (r.type == kSection_Type_Imported && position != 0 && !import) return 0;
    std::memset(r.name, 0, sizeof r.name);
    // Copies at most 35 characters into the cleared field, so the name stays terminated.
    std::memcpy(r.name, name, std::min<size_t>(std::strlen(name), kSection_Name_Size - 1));
    r.import = import;
    // Counted only after the last check that can fail, so a rejected block leaves no reference
    // behind.
    Profil_Import_Add_Ref(import, 1);
    *d = r;
    return 1;
}
