/*
 * Saves the program's state to backup files, compares it with them byte for byte, and loads or
 * removes them again. The functions share one record, g_set, which needs its callbacks and paths
 * before the named backups can be written. Write_State lets the registered writer fill a replacing
 * file, which takes the old one's place on success. To learn whether the state has changed, it is
 * written out afresh to a scratch file and compared with the file in question. The recovery joins
 * these steps: find a leftover backup, compare, ask, read, then remove.
 */
#include "meshtools/backup_set.h"

#include "base/base_path.h"
#include "base/message.h"
#include "base/safe_file.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"

#include <cstring>
#include <sys/stat.h>

namespace {

Backup_Set g_set;

// directory + name + suffix into a path buffer; false when it does not fit.
bool Join(char (&out)[BACKUP_PATH_SIZE], const char* directory, const char* name,
          const char* suffix) {
    // snprintf returns the length the full text needs, not what it stored, so an n that reaches
    // the buffer size means the text was cut: 259 characters pass, 260 fail.
    const int n = std::snprintf(out, sizeof out, "%s%s%s", directory ? directory : "",
                                name ? name : "", suffix);
    return n >= 0 && n < BACKUP_PATH_SIZE;
}

// The paths are emptied as well as the flag cleared, because Write_State looks at the path and not
// at named.
void Unname() {
    g_set.named = false;
    g_set.temp_path[0] = '\0';
    g_set.calc_path[0] = '\0';
    g_set.compare_path[0] = '\0';
    g_set.data_path[0] = '\0';
    g_set.result_path[0] = '\0';
}

// Writes the state to path through the replacing write.
int Write_State(const char* path) {
    if (!g_set.writer || !g_set.enabled || !path || !*path) return 1;
    Replacing_File rf;
    FILE*          file = Replacing_File_Open(&rf, path);
    if (!file) return 1;
    // A nonzero result of the writer is handed on unchanged, so callers test for != 0 rather than
    // for 1.
    const int rc = g_set.writer(file);
    if (rc != 0) {
        Replacing_File_Abort(&rf);
        return rc;
    }
    return Replacing_File_Commit(&rf) == 0 ? 0 : 1;
}

// The result of remove is dropped: a file that was not there is no failure.
int Remove_If_Named(const char* path) {
    if (g_set.enabled && g_set.named && *path) std::remove(path);
    return 0;
}

} // namespace

Backup_Set& Backup_Set_State() {
    return g_set;
}

void Backup_Reset() {
    g_set = Backup_Set{};
}

void Backup_Set_Names(Backup_State_Callback reader, Backup_State_Callback writer,
                      const char* directory, const char* name, const char* data_file,
                      const char* result_file) {
    g_set.reader = reader;
    g_set.writer = writer;
    // A path not given keeps the one set before.
    const std::string data = data_file ? data_file : g_set.data_path;
    const std::string result = result_file ? result_file : g_set.result_path;
    // Has to follow the two copies above, since it empties the buffers they may have been taken
    // from.
    Unname();
    // The joins stop at the first text that does not fit, and Unname then clears those already
    // filled. With no directory and a name of 253 characters, .bak gives 257 and fits, but .clcbak
    // gives 260 and leaves the whole set unnamed.
    const bool fits = Join(g_set.temp_path, directory, name, ".bak") &&
                      Join(g_set.calc_path, directory, name, ".clcbak") &&
                      Join(g_set.compare_path, directory, name, ".cmp") &&
                      Join(g_set.data_path, "", data.c_str(), "") &&
                      Join(g_set.result_path, "", result.c_str(), "");
    if (fits)
        g_set.named = true;
    else
        Unname();
}

void Backup_Set_Paths(Backup_State_Callback reader, Backup_State_Callback writer,
                      const char* directory, const char* name, const char* data_file,
                      const char* result_file) {
    // The nulls keep the old data and result paths for the moment; both are replaced below once
    // the backup paths are known to fit.
    Backup_Set_Names(reader, writer, directory, name, nullptr, nullptr);
    if (!g_set.named) return;
    if (!Join(g_set.data_path, directory, data_file, "") ||
        !Join(g_set.result_path, directory, result_file, ""))
        Unname();
}

void Backup_Disable() {
    // Backup_Set_Names leaves this flag alone, so naming the set again does not switch it back on.
    g_set.enabled = 0;
}

int Backup_File_Exists(const char* path) {
    struct stat st;
    // stat follows links and also succeeds for a folder, so a 1 does not promise that the file can
    // be opened for reading.
    return path && *path && stat(path, &st) == 0 ? 1 : 0;
}

int Backup_Temp_Exists() {
    return g_set.named ? Backup_File_Exists(g_set.temp_path) : 0;
}

int Backup_Write_To(const char* path) {
    return Write_State(path);
}
int Backup_Write_Temp() {
    return Write_State(g_set.temp_path);
}
int Backup_Write_Calculated() {
    return Write_State(g_set.calc_path);
}

// The caller owns the returned file and has to close it.
FILE* Backup_Open_Temp() {
    return g_set.named ? Open_Untrusted_For_Reading(g_set.temp_path) : nullptr;
}

// Looks at neither enabled nor named, so it also reads for a disabled or unnamed set.
int Backup_Read_File(Backup_File_Callback callback, const char* path) {
    if (!callback || !path) return 1;
    FILE* file = Open_Untrusted_For_Reading(path);
    if (!file) return 1;
    return callback(file, path);
}

// The callback takes over the open file and must close it. This differs from the registered
// reader, whose file Backup_Recover_Temporary closes itself.
static int Read_Named(Backup_State_Callback callback, const char* path) {
    if (!callback || !g_set.named) return 1;
    FILE* file = Open_Untrusted_For_Reading(path);
    if (!file) return 1;
    return callback(file);
}

int Backup_Read_Temp(Backup_State_Callback callback) {
    return Read_Named(callback, g_set.temp_path);
}
int Backup_Read_Calculated(Backup_State_Callback callback) {
    return Read_Named(callback, g_set.calc_path);
}

int Files_Differ(const char* path1, const char* path2) {
    if (!g_set.enabled || !path1 || !path2) return 1;
    FILE* a = Open_Untrusted_For_Reading(path1);
    FILE* b = a ? Open_Untrusted_For_Reading(path2) : nullptr;
    if (!a || !b) {
        if (a) std::fclose(a);
        return 1;
    }
    int differ = 0;
    for (;;) {
        const int ca = std::fgetc(a);
        const int cb = std::fgetc(b);
        // fgetc returns EOF apart from every byte value, so a shorter file shows up here too:
        // "abc" against "abcd" differs at the fourth read, EOF against d.
        if (ca != cb) {
            differ = 1;
            break;
        }
        if (ca == EOF) break; // both ended together
    }
    // A read error is not an end of file: the files are not known to agree.
    if (!differ && (std::ferror(a) || std::ferror(b))) differ = 1;
    std::fclose(a);
    std::fclose(b);
    return differ;
}

int Backup_Differs_From(const char* path) {
    if (!g_set.enabled || !g_set.named) return 1;
    // The scratch file stays on disk after the comparison; the next one replaces it. As bytes are
    // compared, a file with the same values in another number format counts as different.
    if (Write_State(g_set.compare_path) != 0) return 1;
    return Files_Differ(path, g_set.compare_path);
}

int Backup_Temp_Differs() {
    return Backup_Differs_From(g_set.temp_path);
}
int Backup_Data_Differs() {
    return Backup_Differs_From(g_set.data_path);
}

int Backup_Calculated_Differs() {
    if (!g_set.enabled || !g_set.named) return 1;
    // A missing result file means there is nothing to go with the calculated state, so it counts
    // as different even when the state is unchanged. An empty result_path skips this test.
    if (g_set.result_path[0] && !Backup_File_Exists(g_set.result_path)) return 1;
    return Backup_Differs_From(g_set.calc_path);
}

int Backup_Remove_Temp() {
    return Remove_If_Named(g_set.temp_path);
}
int Backup_Remove_Calculated() {
    return Remove_If_Named(g_set.calc_path);
}
int Backup_Remove_All() {
    Remove_If_Named(g_set.temp_path);
    Remove_If_Named(g_set.calc_path);
    Remove_If_Named(g_set.compare_path);
    return 0;
}

int Backup_Recover_Temporary() {
    if (!Backup_Temp_Exists()) return 0;
    // A disabled set cannot read the backup back: it leaves the question and
    // the files for a run that can.
    if (!g_set.enabled) return 0;
    // This is also nonzero when the state could not be written for comparison, so in doubt the
    // user is asked and the backup is not silently dropped.
    if (Backup_Temp_Differs() != 0) {
        Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Fill_Message("Es existiert noch eine temporäre Sicherung, die während");
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies läßt auf einen irregulären Abbruch schließen.");
        Fill_Message("");
        Fill_Message("Soll die temporäre Sicherung anstelle der");
        Fill_Message("älteren regulären Sicherung geladen werden?");
        Set_Message_Symbol(3, 1, 0, 0);
        // Answering no goes on to the removal below, which deletes the declined backup.
        if (Answer_is_Yes(1)) {
            FILE* file = Backup_Open_Temp();
            // Starts as a failure, so a backup that cannot be opened or a missing reader ends in
            // the error branch. The reader must leave the file open, as it is closed here.
            int   rc = 1;
            if (file && g_set.reader) rc = g_set.reader(file);
            if (file) std::fclose(file);
            if (rc != 0) {
                Msg_Error_Current_Mode("Datensatz der temporären Sicherung nicht lesbar");
                return 1; // nothing removed: the backup may still be saved by hand
            }
        }
    }
    Backup_Remove_All();
    return 0;
}

int Datafile_Copy_File(const char* target, const char* source) {
    if (!target || !source) return 1;
    // Copy_File takes the source first, the reverse of this function's own order.
    return Copy_File(source, target);
}

int Backup_Copy_Base_File(const char* target_name, const char* source_name) {
    // Cleared first, so a path that cannot be built leaves both names empty rather than those of
    // an earlier copy.
    g_set.copy_target.clear();
    g_set.copy_source.clear();
    const char* t = Base_Path_With(target_name ? target_name : "");
    if (!t) return 1;
    const std::string target = t; // Base_Path_With reuses its buffer
    const char*       s = Base_Path_With(source_name ? source_name : "");
    if (!s) return 1;
    g_set.copy_target = target;
    g_set.copy_source = s;
    return Copy_File(g_set.copy_source.c_str(), g_set.copy_target.c_str());
}
