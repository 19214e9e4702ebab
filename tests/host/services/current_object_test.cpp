// Current-object values from our own environment values.

#include "host/services/current_object.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

TEST(CurOb, ApplicationNumberDefaultsToTheStandardEdition) {
    struct Case {
        const char* value;
        int         number;
    } cases[] = {{nullptr, 150}, {"", 150},   {"167", 167}, {" 156 ", 156}, {"abc", 150},
                 {"0", 150},     {"-3", 150}, {"12x", 150}, {"9999", 9999}, {"10000", 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        Env_Override env("EC3_APPLICATION_NUMBER", c.value);
        EXPECT_EQ(CurOb_Application_Number(), c.number);
    }
}

TEST(CurOb, ObjectId) {
    {
        Env_Override env("EC3_OBJECT_ID", nullptr);
        EXPECT_EQ(CurOb_Object_Id(), 0);
    }
    {
        Env_Override env("EC3_OBJECT_ID", "-42");
        EXPECT_EQ(CurOb_Object_Id(), -42);
    }
    {
        Env_Override env("EC3_OBJECT_ID", "4x");
        EXPECT_EQ(CurOb_Object_Id(), 0);
    }
}

TEST(CurOb, TextsFromTheirEnvironmentValues) {
    struct Case {
        const char* variable;
        const char* (*get)();
    } cases[] = {
        {"EC3_BASICNAME", CurOb_Basicname},         {"EC3_FILERNAME", CurOb_Filername},
        {"EC3_SUFFIXNAME", CurOb_Suffixname},       {"EC3_PROGRAMNAME", CurOb_Programname},
        {"EC3_PROGRAMSTRING", CurOb_Programstring}, {"EC3_VERSIONSTRING", CurOb_Versionstring},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        {
            Env_Override env(c.variable, "Wert 1/");
            EXPECT_STREQ(c.get(), "Wert 1/");
        }
        {
            Env_Override env(c.variable, "");
            EXPECT_EQ(c.get(), nullptr);
        }
        {
            Env_Override env(c.variable, nullptr);
            EXPECT_EQ(c.get(), nullptr);
        }
    }
}

TEST(CurOb, PrivateDataFolder) {
    {
        Env_Override env("EC3_PRIVAT_DATAPATH", "/opt/ec3/private/");
        EXPECT_STREQ(CurOb_Privat_Datapath(), "/opt/ec3/private");
    }
    {
        Env_Override env("EC3_PRIVAT_DATAPATH", nullptr);
        EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    }
}
