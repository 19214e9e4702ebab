// The cross-section checks of the design run's section driver: the closed-form
// plastic check of standard shapes and the member cross-section check, each
// behind the driver's seam with its own argument order and units.
#pragma once

// Installs both checks into the section driver (Set_Section_Check_Services).
void Install_Section_Checks();
