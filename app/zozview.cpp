// zozview: renders a ZOZ printout to PDF or PNG pages (host/viewer/zozview_cli.h).

#include <cstdio>

#include "host/viewer/zozview_cli.h"

int main(int argc, char** argv) {
    return Zozview_Main(argc, argv, stdout, stderr);
}
