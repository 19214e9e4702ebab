#include "printout/write_behind.h"

#include <fcntl.h>
#include <unistd.h>

void Write_Behind_Step(Printout_Write_Behind& wb) {
    if (!wb.file) return;
    const int fd = fileno(wb.file);
    if (fd < 0) return;
    // The file's offset: what the stream has handed to the system so far.
    const off_t held = lseek(fd, 0, SEEK_CUR);
    if (held < wb.started) {
        // Another file under the same stream: from its start.
        wb.started = wb.dropped = 0;
    }
    if (held < 0 || held - wb.started < wb.step) return;
    if (sync_file_range(fd, wb.started, held - wb.started, SYNC_FILE_RANGE_WRITE) != 0) {
        // Not for this file (a pipe, a file system without it): no more tries.
        wb.file = nullptr;
        return;
    }
    wb.started = held;
    if (wb.started - wb.dropped < 3 * wb.step) return;
    // Two steps stay in flight; what lies before them is on the disk once
    // waited for, and its clean pages can go.
    const off_t length = wb.started - 2 * wb.step - wb.dropped;
    if (sync_file_range(fd, wb.dropped, length,
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                            SYNC_FILE_RANGE_WAIT_AFTER) == 0)
        posix_fadvise(fd, wb.dropped, length, POSIX_FADV_DONTNEED);
    wb.dropped += length;
}
