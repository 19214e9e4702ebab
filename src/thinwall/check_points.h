// Stress check points and the plate list of the computing section, built
// after an analysis: three points across every line at eleven stations along
// it with the stresses of unit actions, and per line the plate it starts with
// its support kind, c/t and the check points at its ends.
#pragma once

// Results of the two builds.
constexpr int kDWQB_Points_Line_Unknown = 10; // a line of the line table is not in the model
constexpr int kDWQB_Plates_Line_Unknown = 11;

// Fills the check-point tables for every line of the line table; 0, or 10
// (the tables partly written).
int DWQB_Build_Check_Points();

// Fills the plate table from the plate grouping of the analysis; 0 (also for
// an empty line table, which writes nothing), or 11 (partly written).
int DWQB_Build_Plate_List();
