// The C library allocator's settings for the programs: a long run (a
// printout of thousands of pages) frees and takes back memory all the time.
#pragma once

// Lets the allocator keep memory freed at the top of its heap for the next
// allocations instead of handing it back to the system and asking for it
// again page by page, and serve blocks up to 32 MB from the heap. Called
// once at a program's start; what the system allows otherwise stays.
void Host_Keep_Heap_For_Reuse();
