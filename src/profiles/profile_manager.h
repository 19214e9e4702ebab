// The host's profile manager: a tool of its own (EXEC/Catalox, older
// EXEC/PROFILE) in which the user picks a rolled profile, and its database
// DATA/ProfilData.bin. This side switches its use on, tests whether it is
// installed, starts it with a preset name and a shape filter, reads the chosen
// name from its answer file TEMP/PROFIL, and reads profile records from the
// database by name or alias, keeping every record read for the whole run.
//
// Database: records of exactly 200 bytes, no header, sorted by name in the
// case-insensitive order that folds letters to lower case:
//   byte 0      bits 4-7 kind code 0-9 (kind letters "DUTLRKZEFO"), bits 0-3
//               the record's scrambling parameter
//   byte 1, 2   ln and la, the lengths of name and alias (la 0: no alias)
//   byte 3      type number 1-60 (the numbering of Profile_Shear_Areas)
//   byte 4      attributes: bit 7 A, bit 6 B, bits 3-5 C, bits 0-2 D
//   bytes 5-43  name followed by alias, scrambled; ln + la <= 39
//   bytes 44-199 39 little-endian IEEE floats; values 12 and 13 are stored
//               ten times larger, and for kind 'Z' value 1 is stored as
//               (b + t_w) / 2 of the overall width b
// The codec below is shared by this reader and the build tool that writes the
// database.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

constexpr int kManager_Record_Size = 200;
constexpr int kManager_Values = 39;
constexpr int kManager_Text_Size = 39;
constexpr int kManager_Text_Offset = 5;
constexpr int kManager_Values_Offset = 44;
// Kind letters by kind code.
constexpr char kManager_Kind_Letters[] = "DUTLRKZEFO";

// Value slots that the program interprets (cm units). Values 0-8 and 10-27
// are values 0-8 and 9-26 of a PROFIL record; see profile_table.h.
constexpr int kM_Height = 0;         // h; diameter of round hollow, thickness of flats
constexpr int kM_Width = 1;          // b
constexpr int kM_Web = 2;            // t_w, wall thickness
constexpr int kM_Flange = 3;         // t_f (wall thickness of the elliptical kind)
constexpr int kM_Area = 4;           // A, cm²
constexpr int kM_Shear_Centre_Y = 9; // shear centre's distance from the centroid in y
constexpr int kM_Radius_1 = 26;      // root radius; outer corner of hollow sections
constexpr int kM_Radius_2 = 27;      // toe radius; inner corner of hollow sections
constexpr int kM_Radius_3 = 28;      // third radius (T stem tip)
constexpr int kM_Table_Slot_27 = 29; // slot 27 of a PROFIL record
constexpr int kM_Slope = 37;         // flange slope, per cent
constexpr int kM_Taper = 38;         // web taper, per cent

// One profile of the manager's database. Name and alias are empty when the
// record has none.
struct Profile_Manager_Record {
    std::string name;
    std::string alias;
    int         kind = 0;        // kind letter 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'
    int         type_number = 0; // 1-60
    int         attr_a = 0;      // bit 7 of the attribute byte
    int         attr_b = 0;      // bit 6
    int         attr_c = 0;      // bits 3-5
    int         attr_d = 0;      // bits 0-2
    float       values[kManager_Values] = {};
};

// Switches the use of the profile manager on for the rest of the run and
// calls the hook of Set_Catalox_Enable_Hook (the computing section's outline
// work).
void Enable_Catalox();
// The hook called by Enable_Catalox (null: none, as at start).
void Set_Catalox_Enable_Hook(void (*hook)());

// 0 while the manager is not switched on; otherwise 1 when EXEC/Catalox is an
// executable file, else 0 (also without EXEC). Tested once per run.
int Catalox_Available();
// 1 when EXEC/ZT-SECT/Shapedit.exe exists, else 0 (also without EXEC); tested
// once per run, whatever the manager switch.
int Modeller_Available();

// The name the tool opens with (every blank stored as '~'); null: none.
void Catalox_Set_Default(const char* name);
// The shape filter handed to the tool unread; null: none.
void Catalox_Set_Filter(const char* filter);

// Starts the profile manager and waits while its window is open; returns the
// chosen name (blanks trimmed), valid until the next call, or null: EXEC not
// set, the tool's window already open (a message box says so), the tool not
// startable, TEMP not set, or no answer file (nothing chosen). transfer 0
// starts the older tool with its path alone and returns null at once.
const char* Run_Profile_Manager(int transfer);

// The record of name, compared without case with the names and then the
// aliases of the records read so far, else read from the database and kept;
// null when the database does not know it (not remembered). The record stays
// valid for the whole run.
const Profile_Manager_Record* Find_Profile_Manager_Record(const char* name);

// Searches DATA/ProfilData.bin: the first and the last record by name, a
// binary search by name between them, then every record by alias. A new
// record, or null (no database, not found, null name).
std::unique_ptr<Profile_Manager_Record> Load_Profile_Manager_Record(const char* name);

// Reads the record at the file's position into record: 1; 0 when the file
// holds fewer than 200 more bytes; -1 (the file still moved on by 200 bytes)
// for a record that a correct database does not hold: a kind code above 9 or
// name and alias longer than 39 bytes together; record is then unchanged.
int Read_Profile_Manager_Record(FILE* file, Profile_Manager_Record& record);

// ---- Hooks for what the host's screen does while the tool runs. ----

// Lines of a message box, shown and acknowledged.
using Profile_Manager_Message_Fn = void (*)(const char* const* lines, int count);
// Installs the message box (null: the default, which sends each line through
// the message channel in its current mode).
void Set_Profile_Manager_Message(Profile_Manager_Message_Fn fn);

// The waiting box: opened before waiting, one frame of the 18-frame animation
// (0-17) every 60 ms while the tool's window is open, closed afterwards.
struct Profile_Manager_Wait_Box {
    void (*open)();
    void (*frame)(int index);
    void (*close)();
};
// Installs the waiting box (null: the box of the host screen, as at start:
// while a screen is open, a sheet box at its centre with "Warte auf Antwort"
// / "des Profilmanagers" and the frames of "Anima1.bmp", the screen beneath
// put back afterwards; without a screen nothing is drawn).
void Set_Profile_Manager_Wait_Box(const Profile_Manager_Wait_Box* box);

// Back to the start state: switch off, presences untested, no default, filter,
// hooks or cached records. For tests.
void Reset_Profile_Manager_State();

// ---- Record codec, shared with the build tool that writes the database. ----

// The byte that scrambles text byte i of a record with parameter p (0-15);
// scrambling and unscrambling both XOR with it.
inline unsigned char Manager_Scramble_Byte(int p, int i) {
    return static_cast<unsigned char>(0xA7 ^ (p * 0x1D + i * 0x3B + ((p * i) & 0x0F)));
}

// The kind code of a kind letter, -1 for another letter.
inline int Manager_Kind_Code(int letter) {
    for (int i = 0; i < 10; ++i)
        if (kManager_Kind_Letters[i] == letter) return i;
    return -1;
}

inline void Put_Float_LE(unsigned char* p, float v) {
    const uint32_t u = std::bit_cast<uint32_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

inline float Get_Float_LE(const unsigned char* p) {
    const uint32_t u = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return std::bit_cast<float>(u);
}

// Writes record (its values as the program uses them) into the 200 bytes of
// out with scrambling parameter p (0-15). False, out untouched, when the kind
// letter is unknown, the type number is outside 0-255, p outside 0-15, or name
// and alias together exceed 39 bytes.
inline bool Encode_Profile_Manager_Record(const Profile_Manager_Record& record, int p,
                                          unsigned char* out) {
    const int    code = Manager_Kind_Code(record.kind);
    const size_t ln = record.name.size(), la = record.alias.size();
    if (code < 0 || p < 0 || p > 15 || record.type_number < 0 || record.type_number > 255 ||
        ln + la > static_cast<size_t>(kManager_Text_Size))
        return false;
    memset(out, 0, kManager_Record_Size);
    out[0] = static_cast<unsigned char>(code << 4 | p);
    out[1] = static_cast<unsigned char>(ln);
    out[2] = static_cast<unsigned char>(la);
    out[3] = static_cast<unsigned char>(record.type_number);
    out[4] = static_cast<unsigned char>((record.attr_a & 1) << 7 | (record.attr_b & 1) << 6 |
                                        (record.attr_c & 7) << 3 | (record.attr_d & 7));
    const std::string text = record.name + record.alias;
    for (size_t i = 0; i < text.size(); ++i)
        out[kManager_Text_Offset + i] =
            static_cast<unsigned char>(text[i]) ^ Manager_Scramble_Byte(p, static_cast<int>(i));
    for (int i = 0; i < kManager_Values; ++i) {
        float v = record.values[i];
        if (i == 12 || i == 13) v *= 10.0f;
        if (i == 1 && record.kind == 'Z') v = (record.values[1] + record.values[2]) / 2.0f;
        Put_Float_LE(out + kManager_Values_Offset + 4 * i, v);
    }
    return true;
}
