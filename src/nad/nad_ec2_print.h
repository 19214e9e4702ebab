// Printouts of the chosen EN 1992 values of the active national-annex set:
// one table each for EN 1992-1-1, EN 1992-1-2 and EN 1992-2, whose rows
// follow the EC2 rule flags of the running program (nad_ec2_rules.h), and
// the whole EC2 printout under a title of its own.
//
// Every table is written into the open ZOZ document as two table blocks: a
// one-cell title with the code's citation, then the rows of chapter, value
// and meaning. Each table runs the rule selection itself; a null printout,
// or no concrete record in the active set, writes nothing.
#pragma once

#include <cstdio>

// The title "Ausgewählte Bemessungsparameter des nationalen Anhangs" with the
// set's name, then the EN 1992-1-1 table, with rule 27 the EN 1992-1-2 table
// and with rule 31 the EN 1992-2 table.
void NAD_Print_Selected_EC2(FILE* printout);

// The EN 1992-1-1 table.
void NAD_Print_EN1992_1_1(FILE* printout);
// The EN 1992-1-2 table, when rule 27 is set.
void NAD_Print_EN1992_1_2(FILE* printout);
// The EN 1992-2 table, when rule 31 is set.
void NAD_Print_EN1992_2(FILE* printout);
