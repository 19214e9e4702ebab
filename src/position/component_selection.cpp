#include "position/component_selection.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "base/safe_file.h"
#include "base/text_utils.h"
#include "host/services/environment.h"
#include "host/ui/events.h"
#include "host/ui/message_box.h"
#include "host/ui/spawn.h"
#include "position/plan_editing.h"

namespace {

// The window title in code page 1252 ("KWS - Bauteilauswahl", 20 bytes).
constexpr const char* kSelection_Window = "KWS - Bauteilauswahl";
constexpr int         kSelection_Window_Length = 20;
constexpr const char* kSystem_Archiver = "/usr/bin/7za";

Selected_Component g_component;

void Read_Text(FILE* file, char* field, size_t size) {
    char buffer[256];
    if (Read_Quoted_String(file, buffer) < 0) return;
    snprintf(field, size, "%s", buffer);
}

bool Writable_Folder(const char* name) {
    struct stat st {};
    return name && *name && stat(name, &st) == 0 && S_ISDIR(st.st_mode) &&
           access(name, W_OK | X_OK) == 0;
}

bool Readable_File(const char* name) {
    FILE* f = Open_Untrusted_For_Reading(name);
    if (!f) return false;
    fclose(f);
    return true;
}

} // namespace

int Read_Selected_Component(FILE* file, Selected_Component* c) {
    if (!file || !c) return 0;
    *c = Selected_Component{};
    if (fscanf(file, "%d%d", &c->value1, &c->value2) != 2) return 0;
    char*        texts[6] = {c->text1, c->text2, c->text3, c->text4, c->text5, c->text6};
    const size_t sizes[6] = {sizeof c->text1, sizeof c->text2, sizeof c->text3,
                             sizeof c->text4, sizeof c->text5, sizeof c->text6};
    for (int k = 0; k < 6; ++k) Read_Text(file, texts[k], sizes[k]);
    if (fscanf(file, "%d", &c->archive_flag) == 1 && c->archive_flag != 0)
        Read_Text(file, c->text7, sizeof c->text7);
    return 1;
}

Selected_Component* Select_Component(int mode) {
    if (FindKWSWindow(kSelection_Window, kSelection_Window_Length)) {
        Init_Message();
        Fill_Message("Das KWS-Werkzeug zur Auswahl von Bauteilen");
        Fill_Message("ist bereits aktiv. Bitte schließen Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    const char* exec = KWSGetEnv("EXEC");
    const char* temp = KWSGetEnv("TEMP");
    if (!exec || !temp) return nullptr;
    const std::string answer = std::string(temp) + "/KWOSelct.tmp";
    // A stale answer would pass for the user's choice.
    remove(answer.c_str());
    const std::string program = std::string(exec) + "/KWOSelct.exe";
    const std::string mode_text = std::to_string(mode);
    const char*       argv[3] = {program.c_str(), mode_text.c_str(), nullptr};
    fflush(nullptr);
    if (KWSSpawnv(KWS_SPAWN_NOWAIT, program.c_str(), argv) < 0) return nullptr;
    Wait_For_Tool_Window("Bitte wählen Sie ein Bauteil aus", -110, kSelection_Window,
                         kSelection_Window_Length);
    FILE* f = Open_Untrusted_For_Reading(answer.c_str());
    if (!f) return nullptr;
    const int ok = Read_Selected_Component(f, &g_component);
    fclose(f);
    remove(answer.c_str());
    return ok ? &g_component : nullptr;
}

int Extract_With_7za(const char* archive, const char* file_name, const char* target_folder) {
    // A name beginning with '-' would read as an option of the archiver.
    if (!archive || !file_name || !*archive || !*file_name || archive[0] == '-' ||
        file_name[0] == '-' || !Readable_File(archive))
        return 1;
    if (!Writable_Folder(target_folder)) return 2;
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return 3;
    const char* temp = KWSGetEnv("TEMP");
    if (!temp) return 4;
    std::string program = KWS_Resolve_Tool_Path((std::string(exec) + "/7za").c_str());
    if (program.empty()) program = kSystem_Archiver;
    const std::string output = std::string("-o") + target_folder;
    const char* argv[7] = {program.c_str(), "e", archive, file_name, output.c_str(), "-y", nullptr};
    const std::string protocol = std::string(temp) + "/7zprot.txt";
    // The protocol is created anew: a link left in its place is removed, not followed.
    remove(protocol.c_str());
    const int shape = currentMouseCursor;
    setMouseCursor(6);
    fflush(nullptr);
    const int code = KWS_Run_With_Output(program.c_str(), argv, protocol.c_str());
    setMouseCursor(shape);
    return code == 0 ? 0 : 5;
}
