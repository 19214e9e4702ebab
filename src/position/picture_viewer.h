// The host's picture viewer "PICTSHOW.EXE" in the EXEC folder: started on a
// picture file beside the program, never waited for; a viewer still open is
// brought to the front instead of starting a second one.
#pragma once

// Shows the picture: brings up the viewer started before while it runs, else
// starts the viewer on the picture and remembers it. 1 when the viewer shows
// (brought up or started); 0 after the message box "Installationsproblem"
// ("Das KWS-Werkzeug", "- PICTSHOW -", "ist nicht installiert!") when it is
// not in EXEC or cannot be started, or "Installationsfehler" ("Das
// EXEC-Verzeichnis", "ist nicht ermittelbar!") without EXEC.
int Show_Picture(const char* picture);
// Forgets the viewer started last (tests).
void Reset_Picture_Viewer();
