// The frame of the DIN route's standalone position printout: the position's
// printout opened with its contents entry and put in place at the end, the
// page head of a steel position with the route's input part beside the
// sketch, the error table, the citation of the design rules, the failed-design
// text and the chosen EC 3 values of the active annex.
#pragma once

// The suffix of the error table's scratch file: the file id's "_NN" and
// ".ERR", in a static buffer.
const char* Din_Error_Table_Suffix();

// Installs the frame into the DIN printout (Set_Din_Position_Services). No
// flow of the program prints the standalone position, so the start-up does
// not install it: whoever prints one installs the frame first.
void Install_Din_Position_Services();
