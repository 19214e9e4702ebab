// Record writers of the document stream for pictures: the record form of a
// graphic block header, the picture command line (graphic command 75) that
// places a picture file, optionally with its bytes embedded as hexadecimal
// text, and the picture-information record with its reader and a probe that
// asks the host's picture tool (EXEC's picprobe) for the record of a picture.
//
// The header and the picture line go through the fprintf slot of
// KWS_STDIO_FCT, like the paragraph writer; the information record through
// the standard library.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes caption lines of a record header; 0 counts as a failure.
using ZOZ_Record_Writer = int (*)(FILE* file, int32_t user_value);

// Flag of ZOZ_Grafic_Record: a second box follows.
constexpr uint32_t kGrafic_Second_Box = 0x10000;
// Flag of ZOZ_Picture_Options: the picture's bytes are embedded, the name is
// only its extension.
constexpr uint32_t kPicture_Embedded = 0x1000;

struct ZOZ_Grafic_Record {
    uint32_t          flags = 0; // any nonzero value is written on the mode line
    ZOZ_Record_Writer first_captions = nullptr;
    ZOZ_Record_Writer second_captions = nullptr;
    int32_t           mode = 1;               // 3: the extra value follows the box
    double            box[4] = {0, 10, 0, 5}; // smallest and largest x, smallest and largest y
    double            extra_value = 50;       // written for mode 3
    double            second_box[4] = {0, 0, 0, 0};
    int32_t           user_value = 0; // passed to the writers
};

struct ZOZ_Picture_Options {
    uint32_t flags = 0;
    int32_t  resolution = 300;              // written with flags & 0x30
    double   first_pair[2] = {1.0, 1.0};    // with flags & 0x1
    double   second_pair[2] = {10.0, 10.0}; // with flags & 0xE
};

constexpr int kPicture_Info_Name_Size = 20; // bytes read of the name, with the terminator

struct ZOZ_Picture_Info {
    char    file_name[kPicture_Info_Name_Size + 1] = "???";
    int32_t first = 0, second = 0; // as the picture tool gives them
    int32_t third = 300;
    double  first_real = 0, second_real = 0;
};

// The largest picture that is embedded: what the viewer reads.
constexpr long kMax_Embedded_Picture_Bytes = 64L << 20;

// "\n\n#SHOWGRAFIC\n", the caption lines ("0 0 0" for a missing writer), the
// mode line, the boxes and the extra value; the defaults without a record. 0,
// or -1 without a file, on a write failure or when a caption writer returns 0.
int ZOZ_Write_Grafic_Record(FILE* file, const ZOZ_Grafic_Record* record);
// "0\n\n"; 0 or -1.
int ZOZ_Write_Grafic_End(FILE* file);
// "75 f x y[ ...] «name»": the picture at (x, y), with the options (defaults
// when none). With kPicture_Embedded the picture is read first (a regular
// file of at most kMax_Embedded_Picture_Bytes) and its bytes follow the line;
// when it cannot be read nothing is written. 0, or -1 without a file or path,
// for a path with a control character or a » (which would break the command
// line), for a picture that cannot be read, or on a write failure.
int ZOZ_Write_Picture_Line(FILE* file, double x, double y, const char* path,
                           const ZOZ_Picture_Options* options);
// The information record (defaults without one); 1, or 0 on failure.
int ZOZ_Write_Picture_Info(FILE* file, const ZOZ_Picture_Info* record);
// Sets the record to the defaults and reads one; 1, or 0 when the first word
// is not "ZOZ_GRAPHIC_Picture_Info" or a value is missing (the record then
// holds the defaults and what was read).
int ZOZ_Read_Picture_Info(FILE* file, ZOZ_Picture_Info* record);
// Sets the record to the defaults and fills it from the picture tool, which
// writes the record into a temporary file (removed in every case). 1, or 0
// without a path, without EXEC, without the tool or when its record cannot be read.
int ZOZ_Probe_Picture_Info(const char* path, ZOZ_Picture_Info* record);
