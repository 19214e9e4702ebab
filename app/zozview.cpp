// zozview: renders a ZOZ printout to PDF or PNG pages (host/viewer/zozview_cli.h).

#include <cstdio>

#include "host/services/heap_settings.h"
#include "host/viewer/zozview_cli.h"

int main(int argc, char** argv) {
    Host_Keep_Heap_For_Reuse();
    return Zozview_Main(argc, argv, stdout, stderr);
}
