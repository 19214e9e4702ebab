// The input pages installed into the edit loop: the settings, forces and
// results pages with their companions in the loop's slots, the copies between
// the pages and Current_Component in the position's page services, and the
// position's own services (exchange, force bridge, governing preview) in the
// pages' slots.
#pragma once

// Installs everything; the program does it before the entry runs.
void Install_Input_Pages();
