// The host's folder values from the process environment.

#include "host/services/environment.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

TEST(KWSGetEnv, FoldersWithoutTrailingSeparator) {
    struct Case {
        const char* name;
        const char* value;
        const char* result;
    } cases[] = {
        {"EXEC", "/opt/kws/exec", "/opt/kws/exec"},
        {"DATA", "/opt/kws/data/", "/opt/kws/data"},
        {"DRAM", "/home/u/dram//", "/home/u/dram"},
        {"TEMP", "/", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Env_Override env(c.name, c.value);
        EXPECT_STREQ(KWSGetEnv(c.name), c.result);
    }
}

TEST(KWSGetEnv, UnsetEmptyOrForeignNamesGiveNull) {
    Env_Override exec("EXEC", nullptr);
    Env_Override temp("TEMP", "");
    Env_Override home("HOME", "/home/u");
    EXPECT_EQ(KWSGetEnv("EXEC"), nullptr);
    EXPECT_EQ(KWSGetEnv("TEMP"), nullptr);
    EXPECT_EQ(KWSGetEnv("HOME"), nullptr); // not a host value
    EXPECT_EQ(KWSGetEnv("exec"), nullptr);
    EXPECT_EQ(KWSGetEnv(nullptr), nullptr);
}

TEST(KWSGetEnv, TextStaysValidWhileTheValueIsUnchanged) {
    Env_Override env("DATA", "/opt/data");
    const char*  first = KWSGetEnv("DATA");
    KWSGetEnv("EXEC");
    EXPECT_EQ(KWSGetEnv("DATA"), first);
    EXPECT_STREQ(first, "/opt/data");
}
