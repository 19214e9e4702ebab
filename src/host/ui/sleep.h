// Pausing the one thread of the program, as the host's waits do.
#pragma once

// Pauses for ms milliseconds (a monotonic wait, resumed after signals);
// 0 or a negative value returns at once.
void KWSSleep(int ms);
