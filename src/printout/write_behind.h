// Early writing of a long printout to the disk: while the design run still
// writes, the part of the printout the system already holds is handed to the
// disk in steps, and the steps the disk has written are dropped from memory.
// The disk works while the program computes, the flush before the printout
// is put in place finds little left to do, and a printout of some hundred MB
// does not push everything else out of the system's memory. The flush itself
// stays where it is: this changes when the bytes reach the disk, not whether.
#pragma once

#include <cstdio>

// The step of a printout: the writing of what the system holds starts once
// this much more is there; what lies more than two steps back is waited for
// and dropped.
constexpr long long kWrite_Behind_Step = 8ll << 20;

// What the early writing of one printout has done so far.
struct Printout_Write_Behind {
    FILE*     file = nullptr;
    long long step = kWrite_Behind_Step; // bytes
    long long started = 0;               // bytes from the start whose writing was started
    long long dropped = 0;               // bytes from the start written and dropped from memory
};

// One step of the early writing of wb.file, where one is due; nothing for
// a null stream, a stream without a file of its own (a memory stream), or a
// file the system cannot do this for.
void Write_Behind_Step(Printout_Write_Behind& wb);
