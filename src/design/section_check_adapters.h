// The cross-section checks of the design run's section driver: the closed-form
// plastic check of standard shapes and the member cross-section check, each
// behind the driver's seam with its own argument order and units.
#pragma once

#include "design/design_drivers.h"

// Both checks as the section driver calls them: the driver's table from the
// start (Set_Section_Check_Services puts it back after a test).
Section_Check_Services Program_Section_Checks();
