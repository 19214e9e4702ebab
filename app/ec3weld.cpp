// The welded end-connection design module: started by the host with the
// component key, icon id, file id and position id.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    const bool refresh = argc > 5 && strcmp(argv[5], "-refresh") == 0;
    // The design run and the pages are not built yet: say so rather than
    // pretend a result.
    fprintf(stderr,
            "ec3weld: Position %s: Bemessung noch nicht verfuegbar "
            "(design run not available yet)%s\n",
            argv[1], refresh ? "" : "; user interface not available yet");
    return 0;
}
