// Early writing of a long printout to the disk: while the design run still
// writes, a helper flushes what the system already holds of the printout to
// the disk in steps and drops the flushed steps from memory. The disk works
// while the program computes, the flush before the printout is put in place
// finds little left to do, and a printout of some hundred MB does not push
// everything else out of the system's memory. The flush before the printout
// is put in place stays where it is: this changes when the bytes reach the
// disk, not whether, nor whether a failed write is noticed.
//
// The helper works on a descriptor of its own for the printout's file, never
// on the stream: a write error it meets stays reported to the printout's own
// descriptor, so the final flush still fails on it.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

// The step of a printout: a flush once this much more is held by the system.
constexpr long long kWrite_Behind_Step = 16ll << 20;

class Printout_Write_Behind {
public:
    // For the stream's file; nothing is done for a null stream or one
    // without a regular file of its own (a memory stream, a pipe).
    explicit Printout_Write_Behind(FILE* printout, long long step = kWrite_Behind_Step);
    // Waits for the helper's flush under way.
    ~Printout_Write_Behind();
    Printout_Write_Behind(const Printout_Write_Behind&) = delete;
    Printout_Write_Behind& operator=(const Printout_Write_Behind&) = delete;

    // After a part of the printout was written: wakes the helper once the
    // system holds a step more than was flushed.
    void Step();

    // Bytes from the start flushed by the helper so far (for tests).
    long long Flushed();

private:
    void Run();

    int       printout_fd_ = -1; // the stream's descriptor, for its offset
    int       own_fd_ = -1;      // the helper's descriptor of the same file
    long long step_;
    long long told_ = 0; // what the helper was last told the system holds

    std::mutex              mutex_;
    std::condition_variable wake_;
    long long               held_ = 0;    // bytes the system holds, as told
    long long               flushed_ = 0; // bytes flushed by the helper
    bool                    stop_ = false;
    std::thread             helper_;
};
