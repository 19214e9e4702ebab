#include "nad/nad_legacy_list.h"

#include <cstring>
#include <new>
#include <string>

#include "base/line_reader.h"
#include "base/linked_list.h"
#include "base/numeric.h"
#include "base/quoted_text.h"
#include "host/services/environment.h"
#include "nad/nad_host.h"

namespace {

NAD_Legacy_List g_list = {nullptr, nullptr, 0, nullptr, 0};

void Set_Name(NAD_Legacy_Node* n, const char* name, size_t max_len) {
    size_t len = strnlen(name, max_len);
    memcpy(n->name, name, len);
    n->name[len] = '\0';
}

NAD_Legacy_Node* Append_Node(int id, int kind, const char* name) {
    NAD_Legacy_Node* n = new (std::nothrow) NAD_Legacy_Node;
    if (!n) return nullptr;
    n->id = id;
    n->kind = kind;
    Set_Name(n, name, sizeof n->name - 1);
    NAD_EC2_Init(&n->ec2);
    n->ec2_read = 0;
    NAD_EC3_Init(&n->ec3);
    NAD_Ec5_Init(&n->ec5);
    n->ec5_read = 0;
    NAD_Default_Load_Factors(n->load_factors);
    List_Append(n, g_list.head, g_list.tail);
    ++g_list.count;
    return n;
}

void Unlink_And_Free(NAD_Legacy_Node* n) {
    List_Unlink(n, g_list.head, g_list.tail);
    --g_list.count;
    if (g_list.current == n) g_list.current = nullptr;
    delete n;
}

// The blocks of one set after its name: EN 1992, EN 1993, EN 1995, load factors.
void Read_Blocks(FILE* f, NAD_Legacy_Node* n) {
    NAD_Raw_Part ec2;
    NAD_Raw_Read_Legacy_EC2(f, &ec2);
    n->ec2_read = NAD_EC2_Read_Text(ec2.text, &n->ec2) > 0 ? 1 : 0;
    NAD_EC3_Read(f, &n->ec3, 0);
    NAD_Raw_Part ec5;
    NAD_Raw_Read_Legacy_EC5(f, &ec5);
    n->ec5_read = NAD_Ec5_Read_Text(ec5.text, &n->ec5) > 0 ? 1 : 0;
    NAD_Legacy_Read_Load_Factors(f, n->load_factors);
}

bool Same_Set(const NAD_Legacy_Node* a, const NAD_Legacy_Node* b) {
    if (a->ec3.variant != 0 && b->ec3.variant != 0) return true;
    const bool same_ec2 = !a->ec2_read || !b->ec2_read || NAD_EC2_Compare(&a->ec2, &b->ec2) == 0;
    // A part that one of the two sets does not carry (or whose block did not
    // read) cannot be told apart here and does not decide.
    const bool same_ec5 = !a->ec5_read || !b->ec5_read || NAD_Ec5_Compare(&a->ec5, &b->ec5) == 0;
    return same_ec2 && NAD_EC3_Compare(&a->ec3, &b->ec3) == 0 && same_ec5 &&
           NAD_Load_Factors_Equal(a->load_factors, b->load_factors, kAnnex_Value_Tolerance);
}

} // namespace

const NAD_Legacy_List* NAD_Legacy_Get_List() {
    return &g_list;
}

NAD_Legacy_Node* NAD_Legacy_New_Standard_Node() {
    NAD_Legacy_Node* n = Append_Node(19, 1, "EC-Standardparameter");
    if (n) g_list.current = n;
    return n;
}

int NAD_Legacy_Read_Load_Factors(FILE* f, double lf[kNadLoadFactorCount]) {
    if (!f) return 0;
    char word[64];
    int  n = fscanf(f, "%63s", word);
    if (n != 1) return n;
    if (strcmp(word, "Lastfaktoren") != 0) return 0;
    int version;
    n = fscanf(f, "%d", &version);
    if (n != 1) return n;
    return NAD_Read_Load_Factor_Values(f, version, lf);
}

NAD_Legacy_Node* NAD_Legacy_Load_List() {
    NAD_Legacy_Node* first = NAD_Legacy_New_Standard_Node();
    if (first) first->kind = 0;
    const char* dram = KWSGetEnv("DRAM");
    FILE*       f = dram ? NAD_Open_File(std::string(dram) + "/NADs-EC2.DEF", "rb") : nullptr;
    if (f) {
        std::string line;
        while (NAD_Read_Line(f, line, 200)) {
            if (line.compare(0, 4, "#NAD") != 0) continue;
            NAD_Legacy_Node* n = Append_Node(0, 1, "");
            if (!n) break;
            if (fscanf(f, " %d", &n->id) != 1) n->id = 0;
            char name[kGuillemet_Buffer_Size];
            Read_Guillemet_String(f, name);
            Set_Name(n, name, 25);
            Read_Blocks(f, n);
        }
        fclose(f);
    }
    NAD_Legacy_Node* german = nullptr;
    for (NAD_Legacy_Node* n = g_list.head; n; n = n->next)
        if (n->id == 18) {
            german = n;
            break;
        }
    g_list.current = german ? german : g_list.head;
    g_list.loaded = 1;
    return german;
}

int NAD_Legacy_Read_Embedded(FILE* f) {
    NAD_Legacy_Node* fresh = Append_Node(17, 2, "lokale Definitionen");
    if (!fresh) return 1;
    Read_Blocks(f, fresh);
    g_list.current = fresh;
    for (NAD_Legacy_Node* n = g_list.head; n && n != fresh; n = n->next) {
        if (Same_Set(n, fresh)) {
            Unlink_And_Free(fresh);
            g_list.current = n;
            return 1;
        }
    }
    return 1;
}

int NAD_Legacy_Import_Active(FILE* f) {
    if (!g_list.loaded) NAD_Legacy_Load_List();
    if (!f || !Find_Line_With_Keyword(f, "ACTIV_NAD_EC2", 1)) return 0;
    NAD_Legacy_Read_Embedded(f);
    return 1;
}

const char* NAD_Legacy_Active_Name() {
    if (!g_list.loaded) NAD_Legacy_Load_List();
    return g_list.current ? g_list.current->name : "*** unbekannt ***";
}

void NAD_Legacy_Reset() {
    while (g_list.head) Unlink_And_Free(g_list.head);
    g_list = {nullptr, nullptr, 0, nullptr, 0};
}
