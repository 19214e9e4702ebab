// The program's own stream functions, handed to the host layer at start-up so
// that the host and the paragraph writer print into the program's open files
// through the table's slots (the paragraph writer uses slot 7, fprintf).
#pragma once

#include "host/services/stdio_table.h"

// The program's table: the slot count 18, then fopen, fclose, fread, fwrite,
// ferror, fscanf, fprintf, fseek, ftell, fsetpos, fgetpos, fgets, fgetc,
// fputs, fputc, ungetc, sscanf, sprintf. Static and never changed.
const KWS_Stdio_Table& Program_Stdio_Table();

// Hands the program's table to the host (KWSSetStdioFctPtr).
void Register_KWS_Stdio_Table();
// Registers the table, then switches the host's mouse-wheel handling on.
void Init_KWS_Bridge();
