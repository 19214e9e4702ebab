// The scaled sketch of the weld group in its printout chapter: the profile
// drawn by the sketch subsystem and the weld lines over it. The program's
// service is the sketch subsystem's drawing; with an empty service the
// chapter says that the sketch is not available and lists the welds below.
#pragma once

#include <cstdio>

struct Weld_Group;
struct Weld_Group_Line;

struct Weld_Group_Sketch_Service {
    // Draws the profile of the group (Print_Profil_Sketch) and, over it, the
    // effective lines (20, by slot; number 0 none) with their end points and
    // numbers, the circle of the round types with its evaluation points, as a
    // graphic of the open printout. Returns the scale used (mm of the section
    // per cm of paper), 0 when nothing was drawn. The caller stores the
    // printout's Y position in slot 1 before; the lines' block goes back to
    // it so that it lies over the profile, and the printout's position is
    // below the sketch afterwards.
    double (*draw)(const Weld_Group* group, const Weld_Group_Line* lines, FILE* printout) = nullptr;
};

// The service the program starts with: Print_Weld_Group_Sketch.
Weld_Group_Sketch_Service Weld_Default_Group_Sketch_Service();

// Installs the service; null empties it.
void Weld_Set_Group_Sketch_Service(const Weld_Group_Sketch_Service* service);
const Weld_Group_Sketch_Service& Weld_Get_Group_Sketch_Service();
