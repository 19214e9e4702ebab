// Status markups, the version check of data-file blocks and the standard
// printout lines.

#include <gtest/gtest.h>

#include <string>

#include "base/run_mode.h"
#include "model/design_settings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

namespace {

const std::string kRed = "╬{C 1 230 0 0}";
const std::string kBlue = "╬{C 1 40 140 255}";
const std::string kViol = "╬{C 1 165 75 165}";
const std::string kGrey = "╬{C 1 110 110 110}";
const std::string kEnd = "╬{C 768}";
const std::string kAlarm = kRed + "╬H!!" + kEnd;

class Markup : public ::testing::Test {
protected:
    void SetUp() override {
        ZOZ_Para_State_Reset();
        Frame_Set_Refresh_Mode(0);
        Set_Markup_Off(0);
        EC3_Condition_Note_Pending = 0;
    }
    void TearDown() override { SetUp(); }
    // The text lines of the one paragraph written.
    std::string Para_Text() {
        const std::string t = doc.text();
        const size_t      start = t.find("-1\n") + 3;
        return t.substr(start, t.find("#END_OF_TEXT") - start);
    }
    Zoz_Capture doc;
};

} // namespace

TEST_F(Markup, NewerBlockIsRefusedWithTheWarning) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_Data_Version(8, 7), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
              "Bitte aktualisieren Sie das Programm.\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_Data_Version(9999, 7), 1);
    EXPECT_EQ(Check_Data_Version(7, 7), 1);
    EXPECT_EQ(Check_Data_Version(3, 7), 1);
    Frame_Set_Refresh_Mode(1);
    EXPECT_EQ(Check_Data_Version(8, 7), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Markup, ColourSequencesAndStatus) {
    EXPECT_EQ(Markup_Grey(), kGrey);
    EXPECT_EQ(Markup_Colour_End(), kEnd);
    EXPECT_EQ(Markup_OK(), kBlue + "╬Hok" + kEnd);
    EXPECT_EQ(Markup_Not_OK(), kRed + "╬Hnicht ok !!" + kEnd);
    EXPECT_EQ(Markup_EC3_Condition(), kViol + "EC 3-Bedingung !!" + kEnd);
    EXPECT_EQ(Markup_Alarm(), kAlarm);
    EXPECT_EQ(Markup_Warning(), kViol + "╬H!!" + kEnd);
    EXPECT_EQ(Markup_OK_Violet(), kViol + "ok" + kEnd);
    Set_Markup_Off(1);
    EXPECT_STREQ(Markup_OK(), "");
    EXPECT_STREQ(Markup_Alarm(), "");
    EXPECT_EQ(Markup_Violet_Text("x"), kViol + "x" + kEnd); // the short form ignores the switch
    EXPECT_STREQ(Markup_Violet_Text(std::string(201, 'x').c_str()), ""); // the long form honours it
}

TEST_F(Markup, WrappedTexts) {
    EXPECT_EQ(Markup_Red_Alarm_Text("Naht"), kRed + "╬HNaht !!" + kEnd);
    EXPECT_EQ(Markup_Grey_Text("passiv"), kGrey + "passiv" + kEnd);
    EXPECT_EQ(Markup_Violet_Text(std::string(200, 'x').c_str()),
              kViol + std::string(200, 'x') + kEnd);
    EXPECT_EQ(Markup_Violet_Text(std::string(201, 'x').c_str()), Markup_Not_OK());
}

TEST_F(Markup, ComparisonSigns) {
    EXPECT_STREQ(Markup_Sign_At_Most(1.0005, 1.0), "=");
    EXPECT_EQ(Markup_Sign_At_Most(1.002, 1.0), kRed + "╬H>╬r" + kEnd);
    EXPECT_STREQ(Markup_Sign_At_Most(0.5, 1.0), "<");
    EXPECT_STREQ(Markup_Sign_At_Least(1.002, 1.0), ">");
    EXPECT_EQ(Markup_Sign_At_Least(0.5, 1.0), kRed + "╬H<╬r" + kEnd);
    EXPECT_STREQ(Markup_Sign_At_Least(0.9995, 1.0), "=");
}

TEST_F(Markup, VerdictTexts) {
    EXPECT_EQ(Text_Proof_OK(), kBlue + "Nachweis erbracht" + kEnd);
    EXPECT_EQ(Text_Capacity_Not_Ensured(), kRed + "Tragfähigkeit nicht gewährleistet !!" + kEnd);
    EXPECT_EQ(Text_Capacity_Not_Determinable(), kRed + "Tragfähigkeit nicht ermittelbar !!" + kEnd);
}

TEST_F(Markup, StandardLines) {
    Print_Calculation_Error(doc.file(), "Naht 3");
    ZOZ_Para_End(doc.file());
    EXPECT_EQ(Para_Text(),
              " ╬H" + kRed + "Fehler bei der Berechnung Naht 3" + kEnd + " " + kAlarm + "\n");
    doc.clear();
    Print_Proof_Failed(doc.file(), "Abschn. 4");
    Print_Not_Computed(doc.file(), "LK 2");
    Print_Notice(doc.file(), "Hinweis");
    Print_OK_Line(doc.file(), "Naht");
    Print_Red_Alarm_Line(doc.file(), "rot");
    Print_Data_Check_Error(doc.file(), "");
    ZOZ_Para_End(doc.file());
    EXPECT_EQ(Para_Text(), " ╬HDer Nachweis konnte nicht erbracht werden, s. Abschn. 4 " + kAlarm +
                               "\n" + " LK 2: Berechnung nicht durchgeführt " + kViol + "╬H!!" +
                               kEnd + "\n" + " " + kViol + "Hinweis !" + kEnd + "\n" + " Naht  " +
                               kBlue + "╬Hok" + kEnd + "\n" + " " + kRed + "rot" + kEnd + " " +
                               kAlarm + "\n" + " ╬H" + kRed + "Fehler beim Datencheck" + kEnd +
                               " " + kAlarm + "\n");
}

TEST_F(Markup, RuleNoteIsPrintedOnce) {
    EC3_Condition_Note_Pending = 1;
    Print_EC3_Rule_Should_Hold(nullptr); // no file: nothing, the note stays pending
    EXPECT_EQ(EC3_Condition_Note_Pending, 1);
    Print_EC3_Rule_Should_Hold(doc.file());
    Print_EC3_Rule_Should_Hold(doc.file());
    ZOZ_Para_End(doc.file());
    EXPECT_EQ(Para_Text(),
              " " + kViol + "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kEnd + "\n");
    EXPECT_EQ(EC3_Condition_Note_Pending, 0);
}

TEST_F(Markup, NullFileWritesNothing) {
    Print_Proof_Failed(nullptr, "x");
    Print_Calculation_Error(nullptr, "x");
    Print_Red_Alarm_Line(nullptr, "x");
    Print_OK_Line(nullptr, "x");
    Print_Not_Computed(nullptr, "x");
    Print_Data_Check_Error(nullptr, "x");
    Print_Notice(nullptr, "x");
    EXPECT_EQ(ZOZ_Para_Is_Open(), 0);
}
