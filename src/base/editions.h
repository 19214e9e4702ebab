// Editions of the program: the host's application number names the edition;
// each edition has a two-letter code, shown in the printout's version header,
// and a program folder under EXEC that holds its VERSION file. The tables are
// this program's own; docs/editions.md lists them. Beside them the edition of
// EN 1993 that the connection is designed to.
#pragma once

// Nonzero: the 2025 edition of EN 1993 applies (design code 0 with the
// connection's edition switch on). The one switch of the code edition: the
// grade lists and the material check, the plate, weld and section rules and
// the pages read it here; Set_Check_Context (model/design_settings) writes it
// from the connection record.
extern int Code_Edition_Flag;

// Two-letter code of the edition for application numbers 150 to 181, "??"
// otherwise. Writes two characters, no terminator.
void Edition_Code(char out[2]);
// Two-digit folder number for 150 to 181 ("01" to "32"), "??" otherwise.
void Edition_Number(char out[2]);
// Code of the sibling series, application numbers 125 to 128: a letter and
// 'B'; "??" otherwise.
void Edition_Code_EC2(char out[2]);
// Folder number of the sibling series: "01" to "04" for 125 to 128, "??" otherwise.
void Edition_Number_EC2(char out[2]);

// The edition code of the running program: the sibling series' for 125 to
// 128, else Edition_Code's. Two characters, no terminator.
void Current_Edition_Code(char out[2]);
// The program folder: "ZT-EC2" and the series' folder number for 125 to 128,
// else "ZT-EC3" and the folder number. Static text.
const char* Program_Folder();

// The version text of the program folder folder under EXEC: the first line of
// its VERSION file; for every "<" in a later line the two characters after it
// replace the text's last two characters. Null without EXEC or the file.
// Static text of at most 255 characters.
const char* Read_Program_Version(const char* folder);
