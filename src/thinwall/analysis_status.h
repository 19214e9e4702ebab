// Status codes of the thin-walled analysis: the model's status word, which the
// computing section shows and the analysis returns.
#pragma once

constexpr int kDWQB_Status_Empty = 1;         // no node or no line
constexpr int kDWQB_Status_Zero_Length = 2;   // a line whose two nodes coincide
constexpr int kDWQB_Status_Thickness = 3;     // a line whose mean thickness is 0 or less
constexpr int kDWQB_Status_Not_Connected = 4; // line route: a node no chain of lines reaches
constexpr int kDWQB_Status_Singular = 5;      // line route: a principal second moment below 1e-4
// 6 is kDWQB_Status_Missing_Node (thin_walled_model.h).
constexpr int kDWQB_Status_Too_Large = 20; // more than 100 nodes or lines for the computing section
constexpr int kDWQB_Status_No_Memory = 21; // a buffer of the analysis could not be had
constexpr int kDWQB_Status_No_Result = 22; // the result tree could not be built
constexpr int kDWQB_Status_No_Area = 23;   // the section has no positive area
