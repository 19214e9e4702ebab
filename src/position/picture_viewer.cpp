#include "position/picture_viewer.h"

#include <cstdio>
#include <string>

#include "host/services/environment.h"
#include "host/ui/message_box.h"
#include "host/ui/spawn.h"

namespace {

// The process handle of the viewer started last; -1 for none.
int g_viewer = -1;

void Report(const char* title, const char* const* lines, int n) {
    Init_Message();
    Set_Message_Title(title);
    for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
    Set_Message_Symbol(2, 0, 0, 0);
    Draw_Message();
}

} // namespace

int Show_Picture(const char* picture) {
    if (g_viewer > 0 && CheckKWSProcess(g_viewer) != 1) {
        ShowKWSProcessWindow(g_viewer, 4);
        return 1;
    }
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) {
        const char* const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        Report("Installationsfehler", lines, 2);
        return 0;
    }
    const std::string viewer = std::string(exec) + "/PICTSHOW.EXE";
    int               handle = -1;
    if (*KWS_Resolve_Tool_Path(viewer.c_str())) {
        const char* argv[3] = {viewer.c_str(), picture ? picture : "", nullptr};
        fflush(nullptr);
        handle = KWSSpawnv(KWS_SPAWN_HANDLE, viewer.c_str(), argv);
    }
    if (handle <= 0) {
        const char* const lines[] = {"Das KWS-Werkzeug", "- PICTSHOW -", "ist nicht installiert!"};
        Report("Installationsproblem", lines, 3);
        return 0;
    }
    g_viewer = handle;
    return 1;
}

void Reset_Picture_Viewer() {
    g_viewer = -1;
}
