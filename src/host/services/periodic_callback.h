// The host's periodic sheet callback: a function that the prop sheets call
// now and then while they wait for the user. One callback is installed at a
// time; null installs none.
#pragma once

using KWS_CallSometimes_Fn = void (*)();

// Installs fn (or none for null) as the periodic sheet callback.
void Set_CallSometimesFunc_to_PS(KWS_CallSometimes_Fn fn);
// The installed callback, or null.
KWS_CallSometimes_Fn Get_CallSometimesFunc_of_PS();
// Calls the installed callback once; 1 when there was one, else 0.
int Call_CallSometimesFunc_of_PS();
