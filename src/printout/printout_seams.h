// Calls of the document writers into pieces that are built later. Each seam
// names the function that takes its place.
#pragma once

// ZOZ_Output_Style of the drawing writer: the output style number, 338 unless
// set (nothing in the program sets it). At 334 or lower the writers use their
// older table and graphic forms.
int Printout_Output_Style();

// The version text of a program folder of the host: Read_Program_Version of
// the national annex (the first line of EXEC/folder/VERSION, its last two
// characters replaced by those after the last "<" of a later line). Static
// text of at most 255 characters; null when EXEC is unset or the file cannot
// be opened.
const char* Printout_Program_Version(const char* folder);
