// The plan editor of the host: started from the EXEC folder on the position's
// key, and waited for while its window "KWS - Planbearbeitung" is open, with
// the host's waiting box on the screen. The waiting box is the one every
// tool bridge shows while a tool runs.
#pragma once

// Runs the plan editor ("Drafteye.exe" in EXEC) with the key and, when given,
// the further argument, and returns when its window has closed: 1 when it
// ran; 0 when its window was open already (after the message box saying so),
// when EXEC is unset, or when the program cannot be started (after a message
// box "Installationsproblem" that names it, beside the host's line on standard
// error).
int Run_Plan_Editing(const char* key, const char* further);
// Run_Plan_Editing without a further argument.
int Start_Plan_Editing(const char* key);

// The waiting box of the tool bridges: a white box of 261 x 61 pixels in the
// middle of the screen with the text at (cx + text_dx, cy - 10) and a running
// row of ten squares; it waits up to 3 s for the window title (its first
// length bytes) to appear and then as long as it exists, and restores the
// screen beneath.
void Wait_For_Tool_Window(const char* text, int text_dx, const char* title, int length);
