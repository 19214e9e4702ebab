// Environment values of the host: the installation folders EXEC, DATA, DRAM
// and TEMP, taken from the process environment. docs/environment.md lists
// every value the program reads.
#pragma once

// The folder named by "EXEC", "DATA", "DRAM" or "TEMP", without a trailing
// '/'; null for any other name and when the value is unset or empty. The text
// stays valid while the environment value does not change.
const char* KWSGetEnv(const char* name);
