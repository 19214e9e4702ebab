// Calls of the document writers into pieces that are built later. Each seam
// names the function that takes its place.
#pragma once

// ZOZ_Output_Style of the drawing writer: the output style number, 338 unless
// set (nothing in the program sets it). At 334 or lower the writers use their
// older table and graphic forms.
int Printout_Output_Style();

// Read_Program_Version of the national-annex piece: the version text of a
// program folder of the host, read from EXEC/folder/VERSION: its first line
// without the line end, where for every "<" in a later line the two characters
// after it replace the text's last two characters (the last "<" wins). One
// static buffer of 256 bytes; null when EXEC is unset or the file cannot be
// opened.
const char* Printout_Program_Version(const char* folder);
