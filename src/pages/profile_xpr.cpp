#include "pages/profile_xpr.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "base/safe_file.h"
#include "base/text_utils.h"
#include "host/services/file_ops.h"
#include "meshtools/section_exchange.h"
#include "profiles/profile_copy.h"
#include "profiles/profile_import.h"

namespace {

struct Xpr_State {
    int    source = -1; // none written yet
    Profil last{};
    bool   has_last = false;
};
Xpr_State g;

bool Is_File(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The exchange file of a library profile: its name after PROFILNAME.
int Write_Name_File(const std::string& path, const char* name) {
    Replacing_File rf;
    FILE*          f = Replacing_File_Open(&rf, path.c_str());
    if (!f) return 1;
    fprintf(f, "\nOBJECT\n3 1 1\n\nPROFILNAME\n%s\n", Trimmed_Copy(name).c_str());
    return Replacing_File_Commit(&rf) == 0 ? 0 : 1;
}

int Write_And_Read(Profil* p, const std::string& path) {
    switch (p->source) {
    case PROFIL_LIBRARY:
        Release_Profil_Geometry(p);
        if (Write_Name_File(path, p->name) != 0) return 1;
        return Import_Section_Object_File(path.c_str());
    case PROFIL_PARAMETRISED:
        if (Convert_Profil_By_QImport(nullptr, 0, 0, p) != 0 || !Is_File(path)) return 1;
        return Import_Section_Object_File(path.c_str());
    default:
        if (!p->import || !Is_File(path)) return 1;
        return Import_Section_Object_File(path.c_str());
    }
}

void Remember(const Profil* p) {
    if (g.has_last) Release_Profil(&g.last);
    Copy_Profil(p, &g.last);
    g.has_last = true;
    g.source = p->source;
}

} // namespace

int Write_Profile_XPR(Profil* profile, int force) {
    if (!profile) return 1;
    if (!force && g.has_last && g.source == profile->source && Profil_Equal(profile, &g.last))
        return 0;
    const std::string path = Profil_Section_File_Path();
    int               rc = 1;
    if (path.size() > 4) {
        rc = Write_And_Read(profile, path);
        if (rc != 0) {
            KWSRemoveFile(path.c_str(), 0);
            KWSRemoveFile((path.substr(0, path.size() - 3) + "res").c_str(), 0);
        }
    }
    Remember(profile);
    return rc;
}

void Reset_Profile_XPR_State() {
    if (g.has_last) Release_Profil(&g.last);
    g = Xpr_State{};
}
