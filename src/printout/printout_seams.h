// Calls of the document writers into other parts of the program: the output
// style of the drawing writer, the version text of a program folder, and the
// host's screen colour table and printout viewer, which are not there yet.
// Each seam names the function behind it.
#pragma once

// ZOZ_Output_Style of the drawing writer: the output style number, 338 unless
// set (nothing in the program sets it). At 334 or lower the writers use their
// older table and graphic forms.
int Printout_Output_Style();

// The version text of a program folder of the host: Read_Program_Version
// (the first line of EXEC/folder/VERSION, its last two characters replaced by
// those after the last "<" of a later line). Static text of at most 255
// characters; null when EXEC is unset or the file cannot be opened.
const char* Printout_Program_Version(const char* folder);

// Nearest_RGB_Color of the host's screen layer: the screen colour index
// nearest to (r, g, b). The screen layer is not there yet: -1, no index.
int Printout_Nearest_Screen_Colour(int r, int g, int b);

// Quick_ZOZ_View of the host's printout viewer: shows the printout file of the
// position (base path, full file name) and returns the viewer's result.
int Printout_Quick_ZOZ_View(const char* base_path, const char* file_name);
