// Picture and graphic records: the record header, the picture line with
// embedded bytes, the information record and the picture tool's probe.

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>

#include "printout/picture_records.h"
#include "support/scratch.h"
#include "zoz_capture.h"

namespace {

int Two_Captions(FILE* file, int32_t user_value) {
    return fprintf(file, "0 1 0\nTitel %d\n", user_value) > 0;
}
int Failing_Captions(FILE*, int32_t) {
    return 0;
}

TEST(GraficRecord, DefaultsAndOptions) {
    Zoz_Capture doc;
    EXPECT_EQ(ZOZ_Write_Grafic_Record(doc.file(), nullptr), 0);
    EXPECT_EQ(doc.text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

    doc.clear();
    ZOZ_Grafic_Record r;
    r.flags = kGrafic_Second_Box;
    r.first_captions = Two_Captions;
    r.user_value = 7;
    r.mode = 3;
    r.second_box[1] = 2.5;
    EXPECT_EQ(ZOZ_Write_Grafic_Record(doc.file(), &r), 0);
    EXPECT_EQ(ZOZ_Write_Grafic_End(doc.file()), 0);
    EXPECT_EQ(doc.text(), "\n\n#SHOWGRAFIC\n0 1 0\nTitel 7\n0 0 0\n-999 65536 3\n0 2.5 0 0\n"
                          "0 10 0 5\n50\n0\n\n");

    r.second_captions = Failing_Captions;
    EXPECT_EQ(ZOZ_Write_Grafic_Record(doc.file(), &r), -1);
    EXPECT_EQ(ZOZ_Write_Grafic_Record(nullptr, nullptr), -1);
    EXPECT_EQ(ZOZ_Write_Grafic_End(nullptr), -1);
}

TEST(PictureLine, OptionsFollowTheirFlags) {
    Zoz_Capture         doc;
    ZOZ_Picture_Options o;
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 1.5, 2, "logo.bmp", nullptr), 0);
    o.flags = 0x1 | 0x2 | 0x10;
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 0, 0, "a\\b.png", &o), 0);
    EXPECT_EQ(doc.text(), "75 0 1.5 2 «logo.bmp»\n75 19 0 0 300 1 1 10 10 «a\\b.png»\n");
    EXPECT_EQ(ZOZ_Write_Picture_Line(nullptr, 0, 0, "x.bmp", nullptr), -1);
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 0, 0, nullptr, nullptr), -1);
    // A name that would end the command line or its text early.
    doc.clear();
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 0, 0, "a\n#NEWPAGE\nb.bmp", nullptr), -1);
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 0, 0, "a».bmp", nullptr), -1);
    EXPECT_EQ(doc.text(), "");
}

TEST(PictureLine, EmbeddedBytesAsHexadecimalLines) {
    Scratch_Dir dir;
    std::string bytes;
    for (int i = 0; i < 128; ++i) bytes += static_cast<char>(i * 2);
    ASSERT_TRUE(Write_File(dir / "logo.bmp", bytes));
    Zoz_Capture         doc;
    ZOZ_Picture_Options o;
    o.flags = kPicture_Embedded;
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 0, 0, (dir / "logo.bmp").c_str(), &o), 0);
    std::string hex;
    for (int i = 0; i < 128; ++i) {
        char two[3];
        snprintf(two, sizeof two, "%.2x", (i * 2) & 0xFF);
        hex += two;
        if (i == 63) hex += "\n";
    }
    EXPECT_EQ(doc.text(), "75 4096 0 0 «.bmp»\n{" + hex + "\n}\n");
}

TEST(PictureLine, APictureThatCannotBeReadWritesNothing) {
    Scratch_Dir         dir;
    Zoz_Capture         doc;
    ZOZ_Picture_Options o;
    o.flags = kPicture_Embedded;
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 0, 0, (dir / "fehlt.bmp").c_str(), &o), -1);
    EXPECT_EQ(ZOZ_Write_Picture_Line(doc.file(), 0, 0, dir.path().c_str(), &o), -1); // a folder
    EXPECT_EQ(doc.text(), "");
}

TEST(PictureInfo, ReadsBackWhatWasWritten) {
    Scratch_Dir      dir;
    ZOZ_Picture_Info w;
    snprintf(w.file_name, sizeof w.file_name, "%s", "logo.png");
    w.first = 640, w.second = 480, w.third = 96;
    w.first_real = 16.9333, w.second_real = 12.7;
    FILE* f = fopen((dir / "info").c_str(), "w");
    ASSERT_TRUE(f);
    EXPECT_EQ(ZOZ_Write_Picture_Info(f, &w), 1);
    fclose(f);
    EXPECT_EQ(Read_File(dir / "info"),
              "ZOZ_GRAPHIC_Picture_Info\n«logo.png»\n640 480\n96\n16.9333 12.7000\n");
    f = fopen((dir / "info").c_str(), "r");
    ZOZ_Picture_Info r;
    EXPECT_EQ(ZOZ_Read_Picture_Info(f, &r), 1);
    fclose(f);
    EXPECT_STREQ(r.file_name, "logo.png");
    EXPECT_EQ(r.first, 640);
    EXPECT_EQ(r.third, 96);
    EXPECT_DOUBLE_EQ(r.second_real, 12.7);
}

struct BadInfo {
    const char* what;
    const char* text;
};
const BadInfo kBad[] = {
    {"wrong first word", "ZOZ_GRAPHIC_Picture_Inf\n«a»\n1 2\n3\n1 2\n"},
    {"no name", "ZOZ_GRAPHIC_Picture_Info\n\n1 2\n3\n1 2\n"},
    {"empty name", "ZOZ_GRAPHIC_Picture_Info\n«»\n1 2\n3\n1 2\n"},
    {"one integer", "ZOZ_GRAPHIC_Picture_Info\n«a»\n1\n"},
    {"no reals", "ZOZ_GRAPHIC_Picture_Info\n«a»\n1 2\n3\n"},
    {"empty", ""},
};
TEST(PictureInfo, IncompleteRecordsAreRefused) {
    for (const BadInfo& c : kBad) {
        SCOPED_TRACE(c.what);
        FILE*            f = Stream_Of(c.text);
        ZOZ_Picture_Info r;
        r.first = 99;
        EXPECT_EQ(ZOZ_Read_Picture_Info(f, &r), 0);
        fclose(f);
    }
    ZOZ_Picture_Info r;
    EXPECT_EQ(ZOZ_Read_Picture_Info(nullptr, &r), 0);
    EXPECT_STREQ(r.file_name, "???");
    EXPECT_EQ(r.third, 300);
}

int Files_In(const std::string& folder) {
    int n = 0;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

// The stand-in picture tool measures a PNG of 3 x 2 pixels; the temporary
// file it wrote is gone afterwards.
TEST(PictureProbe, TheToolsRecordAndNoTemporaryFileLeft) {
    Scratch_Dir        temp, pictures;
    const Env_Override exec("EXEC", EC3_FIXTURES_DIR "/exec");
    const Env_Override temp_env("TEMP", temp.path().c_str());
    const std::string  png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\3\0\0\0\2\x08\x02\0\0\0", 29);
    ASSERT_TRUE(Write_File(pictures / "bild.png", png));
    ZOZ_Picture_Info r;
    EXPECT_EQ(ZOZ_Probe_Picture_Info((pictures / "bild.png").c_str(), &r), 1);
    EXPECT_STREQ(r.file_name, "bild.png");
    EXPECT_EQ(r.first, 3);
    EXPECT_EQ(r.second, 2);
    EXPECT_EQ(Files_In(temp.path()), 0);
    // A missing picture: the tool writes no record.
    EXPECT_EQ(ZOZ_Probe_Picture_Info((pictures / "fehlt.png").c_str(), &r), 0);
    EXPECT_STREQ(r.file_name, "???");
    EXPECT_EQ(Files_In(temp.path()), 0);
    EXPECT_EQ(ZOZ_Probe_Picture_Info(nullptr, &r), 0);
}

TEST(PictureProbe, WithoutExecOrToolNothing) {
    Scratch_Dir        temp, empty;
    const Env_Override temp_env("TEMP", temp.path().c_str());
    ZOZ_Picture_Info   r;
    {
        const Env_Override exec("EXEC", nullptr);
        EXPECT_EQ(ZOZ_Probe_Picture_Info("/tmp/x.png", &r), 0);
    }
    {
        const Env_Override exec("EXEC", empty.path().c_str());
        EXPECT_EQ(ZOZ_Probe_Picture_Info("/tmp/x.png", &r), 0);
    }
    EXPECT_EQ(Files_In(temp.path()), 0);
}

} // namespace
