// The user's settings of the host: named texts such as "UseSheetOkShortKey",
// read from the settings file of ours in the program's private data folder
// (docs/settings.md). Nothing else is consulted: without the file there are
// no settings.
#pragma once

// The settings file's name inside the private data folder.
constexpr const char* kUser_Settings_File = "settings.ini";

// Copies the value of the setting name (its name compared without regard to
// case) into buffer, terminated; nonzero when the setting exists and its value
// fits size - 1 bytes. 0, with an empty buffer, when there is no private data
// folder, no settings file, no such setting, or a value that does not fit (a
// value is never cut: a cut number would be another number). 0 for a null
// name or buffer or a size below 1.
int KWSGetUserString(const char* name, char* buffer, int size);
