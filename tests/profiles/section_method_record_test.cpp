#include <gtest/gtest.h>

#include "material/steel_grades.h"
#include "profiles/section_method_record.h"

TEST(SectionMethodRecord, WordAndDataLiveInTheForm) {
    Computing_Section_Key key{};
    Section_Key_Data      data{};
    TSV_I_Set_Method_Word(&key, &data, 0x1000033);
    EXPECT_EQ(data.method_word, 0x1000033);
    EXPECT_EQ(TSV_I_Get_Method_Word(nullptr, &data), 0x1000033);
    EXPECT_EQ(TSV_I_Method_Data(&key, &data), data.method_data);
    // A missing form is ignored rather than written through.
    TSV_I_Set_Method_Word(&key, nullptr, 1);
    EXPECT_EQ(TSV_I_Get_Method_Word(&key, nullptr), 0);
    EXPECT_EQ(TSV_I_Method_Data(&key, nullptr), nullptr);
}

struct GradeWordCase {
    const char*    what;
    const int16_t* kind;
    int            grade;
    int32_t        word;
};

TEST(SectionMethodRecord, GradeWordOfTheMaterialKind) {
    const int16_t       steel = 1, aluminium = 2, din = 0;
    const GradeWordCase cases[] = {
        {"no kind", nullptr, 5, 0x10005},
        {"steel", &steel, 5, 0x10005},
        {"aluminium", &aluminium, 7, 7},
        {"DIN route", &din, 5, 5},
        {"id taken as 16 bits", &steel, 0x30005, 0x10005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Method_Word_For_Form(c.kind, c.grade), c.word);
    }
    // The word reads the Eurocode table: S235 up to 40 mm.
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(Method_Word_For_Form(nullptr, 5), 10.7), 235.0);
}

// Every accessor of the three methods ignores a missing form: the getters
// answer 0, the data accessors none, and the setters write nothing.
TEST(SectionMethodRecord, NoAccessorWritesThroughAMissingForm) {
    using Set = void (*)(const Computing_Section_Key*, Section_Key_Data*, int32_t);
    using Get = int32_t (*)(const Computing_Section_Key*, const Section_Key_Data*);
    using Data = float* (*)(const Computing_Section_Key*, Section_Key_Data*);
    struct Accessors {
        const char* method;
        Set         set;
        Get         get;
        Data        data;
    };
    const Accessors methods[] = {
        {"I-section", TSV_I_Set_Method_Word, TSV_I_Get_Method_Word, TSV_I_Method_Data},
        {"line model", TSV_EX_Set_Method_Word, TSV_EX_Get_Method_Word, TSV_EX_Method_Data},
        {"limit stresses", PLO_Set_Method_Word, PLO_Get_Method_Word, PLO_Method_Data},
    };
    Computing_Section_Key key{};
    for (const auto& m : methods) {
        SCOPED_TRACE(m.method);
        m.set(&key, nullptr, 0x1000001);
        EXPECT_EQ(m.get(&key, nullptr), 0);
        EXPECT_EQ(m.data(&key, nullptr), nullptr);
        Section_Key_Data data{};
        m.set(nullptr, &data, 0x1000007);
        EXPECT_EQ(m.get(nullptr, &data), 0x1000007);
        EXPECT_EQ(m.data(nullptr, &data), data.method_data);
    }
}
