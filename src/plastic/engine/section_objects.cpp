// The object model of the general section engine: headers, lists, nodes,
// edges, laws and groups with their counted references.

#include "plastic/engine/section_objects.h"

#include <cstring>

#include "base/alloc.h"
#include "base/ptr_array.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/hull_record.h"

// Builds, links and frees the objects of a cross-section: a section owns four lists (nodes, edges,
// laws, groups), edges point to nodes, and groups point to a law and to nodes or edges. Pointers
// between objects are counted in the target's header, but the count is only bookkeeping: reaching
// zero frees nothing, and the free functions do not look at it. An object is created first, then
// added to a section, which gives it a number if it has none and takes over its release. Because
// freeing an object writes to the counts of those it points to, users must be freed before the
// objects they use. A fixed table of built-in laws stands beside this, outside any section.
const Section_Class kClass_Spannungsdehnungslinie = {"Spannungsdehnungslinie", "M", 0};
const Section_Class kClass_Querschnittsknoten = {"Querschnittsknoten", "N", 1};
const Section_Class kClass_Querschnittskante = {"Querschnittskante", "E", 2};
const Section_Class kClass_Querschnittsgruppe = {"Querschnittsgruppe", "G", 3};
const Section_Class kClass_Querschnitt = {"Querschnitt", "Q", 4};

namespace {

// The memory is zeroed and no constructor runs, so the New_ functions set only the fields that
// differ from zero or null. A field whose default is something else must be assigned in each of
// them.
template <class T> T* Calloc_Object() {
    return static_cast<T*>(MEM_CALLOC(1, sizeof(T)));
}

// Appends at index = count; 1 when the list then holds the item there.
int Append(PtrArray* list, void* item) {
    // A null item is refused because the read-back below could not tell it from an empty place.
    if (list == nullptr || item == nullptr) return 0;
    const int index = PtrArray_Count(list);
    PtrArray_Set(list, index, item);
    // The result of the store is judged by reading the place back, so a list that could not grow
    // is noticed here and the caller can undo its work.
    return PtrArray_Get(list, index) == item ? 1 : 0;
}

// Numbers come from one counter shared by all four lists, so automatically given numbers do not
// repeat between nodes, edges, laws and groups. With largest_number 7, an object with number 0
// becomes 8; an object that arrives with 12 keeps it and lifts the counter to 12, so the next
// automatic one is 13. A number brought along is not checked for duplicates. If the append fails,
// the number stays used up and the object still belongs to the caller.
int Add_Numbered(Querschnitt* q, PtrArray* list, Section_Object* o) {
    if (q == nullptr || o == nullptr) return 0;
    if (o->number <= 0) {
        o->number = q->largest_number + 1;
        q->largest_number = o->number;
    } else if (q->largest_number < o->number) {
        q->largest_number = o->number;
    }
    return Append(list, o);
}

// The cast goes from void* straight to T, and the lists are filled through Section_Object*, so the
// header must lie at the very start of each object type. T must be the type the list really holds;
// nothing checks it.
template <class T> T* Item_At(const PtrArray* list, int index) {
    return static_cast<T*>(PtrArray_Get(list, index));
}

int Index_Of(const PtrArray* list, const void* o) {
    // A null object gives -1 instead of matching an empty place of the list; Free_Querschnitt
    // relies on this for laws without a secondary law.
    if (list == nullptr || o == nullptr) return -1;
    int index = -1;
    if (PtrArray_Find(list, o, Section_Object_Match_Identity, &index) == nullptr) return -1;
    return index;
}

// The key travels as a pointer to int, which is what the id and number matchers expect. Those
// matchers read a Section_Object header, so this must not be used on the items of a point or line
// group, which have none.
template <class T> T* Find_By(const PtrArray* list, int key, PtrArray_Match match) {
    if (list == nullptr) return nullptr;
    int index = 0;
    return static_cast<T*>(PtrArray_Find(list, &key, match, &index));
}

// Shorthand that lets the free functions and setters drop a reference of any object type; it
// lowers the count and never releases memory.
void Unref(Section_Object* o) {
    Section_Object_Unref(o);
}

// Appends an item {object, value} to a group of that kind; the object gains
// a reference once the item is stored.
template <class Item, class Object>
int Add_Valued_Item(Querschnittsgruppe* g, int kind, Object* o, double value) {
    // The kind tells the accessors and Free_Querschnittsgruppe which struct lies behind the
    // untyped items, so an item of another kind must never get into the list.
    if (g == nullptr || o == nullptr || g->kind != kind) return 0;
    Item* item = Calloc_Object<Item>();
    if (item == nullptr) return 0;
    *item = Item{o, value};
    // The reference is taken only after the item is stored, so this failure path has just the item
    // to free and leaves the object's count untouched.
    if (Append(g->items, item) == 0) {
        MEM_FREE(item);
        return 0;
    }
    Section_Object_Ref(o);
    return 1;
}

// Serves both as the start value of a new group and as the answer of the option functions when no
// group is given, so both cases report the same options.
const Group_Options kDefault_Group_Options = {0, 0, 1.0};

// Shared constructor of the four kinds. The law may be null here; its reference is taken last,
// after everything that can fail, so the error paths have no count to restore.
Querschnittsgruppe* New_Group(int id, Spannungsdehnungslinie* law, int kind) {
    Querschnittsgruppe* g = Calloc_Object<Querschnittsgruppe>();
    if (g == nullptr) return nullptr;
    Section_Object_Init(g, &kClass_Querschnittsgruppe, id, 0);
    g->kind = kind;
    g->options = kDefault_Group_Options;
    // A circle is described by centre and radius alone and keeps items null; the other kinds
    // always have a list, even while it is empty.
    if (kind != kGroup_Circle) {
        g->items = PtrArray_New(0);
        if (g->items == nullptr) {
            MEM_FREE(g);
            return nullptr;
        }
    }
    g->law = law;
    Section_Object_Ref(law);
    return g;
}

// The built-in laws: name, id, type, betaD, betaZ, epsD, epsZ, epsu, exponent.
struct Builtin_Row {
    const char* name;
    int         id;
    uint32_t    type;
    double      betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// Strains are signed, with compression negative, and the sign of epsu follows the type: negative
// in the rows of type 1, positive in those of type 2. Names are matched exactly and the ids are
// all negative. The row "B35" must stay, since Querschnittsgruppe_Get_Law_Params uses it without
// checking that it was found.
const Builtin_Row kBuiltin_Rows[] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};
// Derived from the rows, so a new row enlarges the table, the search and Builtin_Law_Count by
// itself.
constexpr int kBuiltin_Count = sizeof(kBuiltin_Rows) / sizeof(kBuiltin_Rows[0]);

// Turns the compact rows into complete law objects once, so that callers can treat a built-in law
// like any other for reading.
struct Builtin_Table {
    Spannungsdehnungslinie law[kBuiltin_Count];
    Builtin_Table() : law{} {
        for (int i = 0; i < kBuiltin_Count; ++i) {
            const Builtin_Row&      r = kBuiltin_Rows[i];
            Spannungsdehnungslinie& l = law[i];
            // These objects start with one reference where created ones start with none, and their
            // number stays 0 because they are not added to a section here.
            Section_Object_Init(&l, &kClass_Spannungsdehnungslinie, r.id, 1);
            l.type = r.type | kLaw_Builtin;
            // The name points to a string literal, not to allocated memory. A table entry must
            // therefore never be passed to Free_Spannungsdehnungslinie or be the target of
            // Spannungsdehnungslinie_Copy, both of which free the name.
            l.name = r.name;
            l.params.betaD = r.betaD;
            l.params.betaZ = r.betaZ;
            l.params.epsD = r.epsD;
            l.params.epsZ = r.epsZ;
            l.params.epsu = r.epsu;
            l.params.exponent = r.exponent;
            l.secondary_factor = -1.0;
        }
    }
};

// The table is built on the first call, and C++ makes that initialisation happen once even with
// several threads. Callers that run during static initialisation also get a finished table.
const Builtin_Table& Builtins() {
    static const Builtin_Table table;
    return table;
}

} // namespace

void Free_Hull_Record(Hull_Record* hull) {
    if (hull == nullptr) return;
    // The block has to go first, since its address is kept only in the record.
    MEM_FREE(hull->block);
    MEM_FREE(hull);
}

// --- header -------------------------------------------------------------------

void Section_Object_Init(Section_Object* o, const Section_Class* cls, int id, int references) {
    if (o == nullptr) return;
    o->cls = cls;
    o->id = id;
    // Zero means not numbered yet; Add_Numbered replaces it when the object joins a section.
    o->number = 0;
    o->references = references;
}

// Overwrites the whole header, reference count and class included. Use it only on an object that
// nobody refers to yet and with a header of the same class, otherwise existing references are
// forgotten.
void Section_Object_Copy_Header(Section_Object* o, const Section_Object* header) {
    if (o == nullptr || header == nullptr) return;
    *o = *header;
}

// Does not touch the section's largest_number. Set the number before adding the object, so that
// Add_Numbered can raise the counter; a later change could collide with a number given out
// afterwards.
void Section_Object_Set_Number(Section_Object* o, int number) {
    if (o != nullptr) o->number = number;
}

void Section_Object_Ref(Section_Object* o) {
    if (o != nullptr) ++o->references;
}

// Only counts down. The setters depend on this: they may drop the old reference before taking the
// new one, even when both are the same object.
void Section_Object_Unref(Section_Object* o) {
    if (o != nullptr) --o->references;
}

const Section_Class* Section_Object_Class(const Section_Object* o) {
    return o != nullptr ? o->cls : nullptr;
}

int Section_Object_Ref_Count(const Section_Object* o) {
    return o != nullptr ? o->references : 0;
}

int Section_Object_Id(const Section_Object* o) {
    return o != nullptr ? o->id : 0;
}

int Section_Object_Number(const Section_Object* o) {
    return o != nullptr ? o->number : 0;
}

// Compares addresses, not contents, so two laws with equal id and values are still different
// objects.
int Section_Object_Match_Identity(const void* item, const void* key) {
    return item == key ? 1 : 0;
}

int Section_Object_Match_Id(const void* item, const void* key) {
    return item != nullptr && key != nullptr &&
           static_cast<const Section_Object*>(item)->id == *static_cast<const int*>(key);
}

int Section_Object_Match_Number(const void* item, const void* key) {
    return item != nullptr && key != nullptr &&
           static_cast<const Section_Object*>(item)->number == *static_cast<const int*>(key);
}

// --- section ------------------------------------------------------------------

Querschnitt* New_Querschnitt(int id, int user_size) {
    Querschnitt* q = Calloc_Object<Querschnitt>();
    if (q == nullptr) return nullptr;
    Section_Object_Init(q, &kClass_Querschnitt, id, 0);
    q->flags = kQuerschnitt_Default_Flags;
    q->user_size = user_size > 0 ? user_size : 0;
    q->nodes = PtrArray_New(0);
    q->edges = PtrArray_New(0);
    q->laws = PtrArray_New(0);
    q->groups = PtrArray_New(0);
    if (q->user_size > 0) q->user_area = MEM_CALLOC(1, static_cast<size_t>(q->user_size));
    const bool complete = q->nodes != nullptr && q->edges != nullptr && q->laws != nullptr &&
                          q->groups != nullptr && (q->user_size == 0 || q->user_area != nullptr);
    if (!complete) {
        Free_Querschnitt(q); // leaves the parts alone when the default flags hold the shared bit
        return nullptr;
    }
    return q;
}

void Free_Querschnitt(Querschnitt* q) {
    // A section marked as shared is left wholly untouched, its lists and the section itself
    // included; the bit has to be cleared before the section can be released.
    if (q == nullptr || (q->flags & kQS_Shared) != 0) return;
    // The order groups, laws, edges, nodes is required: freeing a group writes to the counts of
    // its law, edges and nodes, and freeing an edge writes to those of its two nodes. Reversing
    // any of these would write into freed memory.
    for (int i = 0; i < PtrArray_Count(q->groups); ++i)
        Free_Querschnittsgruppe(Item_At<Querschnittsgruppe>(q->groups, i));
    // A secondary law of the same list may be freed before the law that
    // refers to it: those references are dropped first, not counted down.
    for (int i = 0; i < PtrArray_Count(q->laws); ++i) {
        Spannungsdehnungslinie* l = Item_At<Spannungsdehnungslinie>(q->laws, i);
        // A secondary law outside this list keeps its pointer and is counted down when the law is
        // freed, so it must still be alive at that moment.
        if (l != nullptr && Index_Of(q->laws, l->secondary) >= 0) l->secondary = nullptr;
    }
    for (int i = 0; i < PtrArray_Count(q->laws); ++i)
        Free_Spannungsdehnungslinie(Item_At<Spannungsdehnungslinie>(q->laws, i));
    for (int i = 0; i < PtrArray_Count(q->edges); ++i)
        Free_Querschnittskante(Item_At<Querschnittskante>(q->edges, i));
    for (int i = 0; i < PtrArray_Count(q->nodes); ++i)
        Free_Querschnittsknoten(Item_At<Querschnittsknoten>(q->nodes, i));
    PtrArray_Delete(q->groups);
    PtrArray_Delete(q->laws);
    PtrArray_Delete(q->edges);
    PtrArray_Delete(q->nodes);
    Free_Hull_Record(q->hull);
    MEM_FREE(q->user_area);
    MEM_FREE(q);
}

void* Querschnitt_User_Area(Querschnitt* q) {
    return q != nullptr && q->user_size > 0 ? q->user_area : nullptr;
}

// Returns the previous mode as 0 or 1, so a caller can switch temporarily and restore it. A null
// section also gives 0.
int Querschnitt_Set_Hull_Mode(Querschnitt* q, int on) {
    if (q == nullptr) return 0;
    const int before = (q->flags & kQS_Hull_Mode) != 0 ? 1 : 0;
    if (on != 0)
        q->flags |= kQS_Hull_Mode;
    else
        q->flags &= ~kQS_Hull_Mode;
    // The hull is marked out of date even when the mode did not change, so a call with the current
    // mode also forces it to be renewed.
    q->flags &= ~kQS_Hull_Valid;
    return before;
}

// Null options stand for all zeros. Setting what is already there returns early and keeps the
// prepared state of the laws; only a real change clears it.
int Querschnitt_Set_Options(Querschnitt* q, const Querschnitt_Options* options) {
    if (q == nullptr) return 0;
    const Querschnitt_Options o = options != nullptr ? *options : Querschnitt_Options{0, 0, 0.0};
    // The double is compared bit by bit: a NaN equals the same NaN and causes no new preparation,
    // while 0.0 and -0.0 count as different.
    if (o.flags == q->options.flags && o.word == q->options.word &&
        std::memcmp(&o.value, &q->options.value, sizeof(double)) == 0)
        return 1;
    q->options = o;
    q->flags &= ~kQS_Laws_Prepared;
    return 1;
}

int Querschnitt_Get_Options(const Querschnitt* q, Querschnitt_Options* out) {
    if (q == nullptr || out == nullptr) return 0;
    *out = q->options;
    return 1;
}

// --- lists --------------------------------------------------------------------

int Querschnitt_Add_Node(Querschnitt* q, Querschnittsknoten* n) {
    return q != nullptr ? Add_Numbered(q, q->nodes, n) : 0;
}
int Querschnitt_Add_Edge(Querschnitt* q, Querschnittskante* e) {
    return q != nullptr ? Add_Numbered(q, q->edges, e) : 0;
}
int Querschnitt_Add_Law(Querschnitt* q, Spannungsdehnungslinie* l) {
    return q != nullptr ? Add_Numbered(q, q->laws, l) : 0;
}
int Querschnitt_Add_Group(Querschnitt* q, Querschnittsgruppe* g) {
    return q != nullptr ? Add_Numbered(q, q->groups, g) : 0;
}

// This and the three removals below take the object out of the list without freeing it, so
// ownership passes to the caller. References to and from the object stay counted, and objects that
// point to it still do, so they must be dealt with before it is freed. largest_number is not
// lowered.
Querschnittsknoten* Querschnitt_Remove_Node(Querschnitt* q, int index) {
    return q != nullptr ? static_cast<Querschnittsknoten*>(PtrArray_Remove(q->nodes, index))
                        : nullptr;
}
Querschnittskante* Querschnitt_Remove_Edge(Querschnitt* q, int index) {
    return q != nullptr ? static_cast<Querschnittskante*>(PtrArray_Remove(q->edges, index))
                        : nullptr;
}
Spannungsdehnungslinie* Querschnitt_Remove_Law(Querschnitt* q, int index) {
    return q != nullptr ? static_cast<Spannungsdehnungslinie*>(PtrArray_Remove(q->laws, index))
                        : nullptr;
}
Querschnittsgruppe* Querschnitt_Remove_Group(Querschnitt* q, int index) {
    return q != nullptr ? static_cast<Querschnittsgruppe*>(PtrArray_Remove(q->groups, index))
                        : nullptr;
}

int Querschnitt_Node_Count(const Querschnitt* q) {
    return q != nullptr ? PtrArray_Count(q->nodes) : 0;
}
int Querschnitt_Edge_Count(const Querschnitt* q) {
    return q != nullptr ? PtrArray_Count(q->edges) : 0;
}
int Querschnitt_Law_Count(const Querschnitt* q) {
    return q != nullptr ? PtrArray_Count(q->laws) : 0;
}
int Querschnitt_Group_Count(const Querschnitt* q) {
    return q != nullptr ? PtrArray_Count(q->groups) : 0;
}

int Querschnitt_Node_Index(const Querschnitt* q, const Querschnittsknoten* n) {
    return q != nullptr ? Index_Of(q->nodes, n) : -1;
}
int Querschnitt_Edge_Index(const Querschnitt* q, const Querschnittskante* e) {
    return q != nullptr ? Index_Of(q->edges, e) : -1;
}
int Querschnitt_Law_Index(const Querschnitt* q, const Spannungsdehnungslinie* l) {
    return q != nullptr ? Index_Of(q->laws, l) : -1;
}
int Querschnitt_Group_Index(const Querschnitt* q, const Querschnittsgruppe* g) {
    return q != nullptr ? Index_Of(q->groups, g) : -1;
}

Querschnittsknoten* Querschnitt_Node(const Querschnitt* q, int index) {
    return q != nullptr ? Item_At<Querschnittsknoten>(q->nodes, index) : nullptr;
}
Querschnittskante* Querschnitt_Edge(const Querschnitt* q, int index) {
    return q != nullptr ? Item_At<Querschnittskante>(q->edges, index) : nullptr;
}
Spannungsdehnungslinie* Querschnitt_Law(const Querschnitt* q, int index) {
    return q != nullptr ? Item_At<Spannungsdehnungslinie>(q->laws, index) : nullptr;
}
Querschnittsgruppe* Querschnitt_Group(const Querschnitt* q, int index) {
    return q != nullptr ? Item_At<Querschnittsgruppe>(q->groups, index) : nullptr;
}

// The finders by id use the caller's own identifier, which is not checked for uniqueness on
// adding; those by number further down use the internal number that the section file writes for
// references.
Querschnittsknoten* Querschnitt_Find_Node(const Querschnitt* q, int id) {
    return q != nullptr ? Find_By<Querschnittsknoten>(q->nodes, id, Section_Object_Match_Id)
                        : nullptr;
}
Querschnittskante* Querschnitt_Find_Edge(const Querschnitt* q, int id) {
    return q != nullptr ? Find_By<Querschnittskante>(q->edges, id, Section_Object_Match_Id)
                        : nullptr;
}
Spannungsdehnungslinie* Querschnitt_Find_Law(const Querschnitt* q, int id) {
    return q != nullptr ? Find_By<Spannungsdehnungslinie>(q->laws, id, Section_Object_Match_Id)
                        : nullptr;
}
Querschnittsgruppe* Querschnitt_Find_Group(const Querschnitt* q, int id) {
    return q != nullptr ? Find_By<Querschnittsgruppe>(q->groups, id, Section_Object_Match_Id)
                        : nullptr;
}
Querschnittsknoten* Querschnitt_Find_Node_Number(const Querschnitt* q, int number) {
    return q != nullptr ? Find_By<Querschnittsknoten>(q->nodes, number, Section_Object_Match_Number)
                        : nullptr;
}
Querschnittskante* Querschnitt_Find_Edge_Number(const Querschnitt* q, int number) {
    return q != nullptr ? Find_By<Querschnittskante>(q->edges, number, Section_Object_Match_Number)
                        : nullptr;
}
Spannungsdehnungslinie* Querschnitt_Find_Law_Number(const Querschnitt* q, int number) {
    return q != nullptr
               ? Find_By<Spannungsdehnungslinie>(q->laws, number, Section_Object_Match_Number)
               : nullptr;
}
Querschnittsgruppe* Querschnitt_Find_Group_Number(const Querschnitt* q, int number) {
    return q != nullptr
               ? Find_By<Querschnittsgruppe>(q->groups, number, Section_Object_Match_Number)
               : nullptr;
}

// --- nodes and edges ----------------------------------------------------------

Querschnittsknoten* New_Querschnittsknoten(int id, double y, double z) {
    Querschnittsknoten* n = Calloc_Object<Querschnittsknoten>();
    if (n == nullptr) return nullptr;
    Section_Object_Init(n, &kClass_Querschnittsknoten, id, 0);
    // Both coordinate pairs start equal. Querschnittsknoten_Set later changes only y and z, so
    // y_frame and z_frame keep the values given here.
    n->y = n->y_frame = y;
    n->z = n->z_frame = z;
    return n;
}

int Querschnittsknoten_Set(Querschnittsknoten* n, double y, double z) {
    if (n == nullptr) return 0;
    n->y = y;
    n->z = z;
    return 1;
}

void Free_Querschnittsknoten(Querschnittsknoten* n) {
    MEM_FREE(n);
}

Querschnittskante* New_Querschnittskante(int id, Querschnittsknoten* start, Querschnittsknoten* end,
                                         double sagitta) {
    // Both end nodes are required and are checked before allocating. The edge only refers to them;
    // they stay owned by whoever holds the nodes and must outlive the edge.
    if (start == nullptr || end == nullptr) return nullptr;
    Querschnittskante* e = Calloc_Object<Querschnittskante>();
    if (e == nullptr) return nullptr;
    Section_Object_Init(e, &kClass_Querschnittskante, id, 0);
    e->start = start;
    e->end = end;
    Section_Object_Ref(start);
    Section_Object_Ref(end);
    Querschnittskante_Set_Sagitta(e, sagitta);
    return e;
}

int Querschnittskante_Set_Sagitta(Querschnittskante* e, double sagitta) {
    if (e == nullptr) return 0;
    e->stich = sagitta;
    // The type is derived from the sagitta at each change, so change stich through this function
    // only; writing it directly could leave a curved edge marked as straight.
    e->type = sagitta != 0.0 ? 1 : 0; // -0.0 is straight too
    return 1;
}

// Moves one counted reference from the old start node to the new one. Setting the same node again
// changes nothing, and a null node leaves the edge without a start.
int Querschnittskante_Set_Start(Querschnittskante* e, Querschnittsknoten* n) {
    if (e == nullptr) return 0;
    if (n != e->start) {
        Unref(e->start);
        e->start = n;
        Section_Object_Ref(n);
    }
    return 1;
}

void Free_Querschnittskante(Querschnittskante* e) {
    if (e == nullptr) return;
    Unref(e->start);
    Unref(e->end);
    MEM_FREE(e);
}

// --- laws ---------------------------------------------------------------------

int Law_Class(const Spannungsdehnungslinie* l) {
    return l != nullptr ? static_cast<int>(l->type & kLaw_Type_Mask) : 0;
}

// Types 1 and 2 are fixed as one-sided and two-sided. For other types the sign of the limit strain
// decides: epsu -3.5 gives 0, epsu 5 gives 1, and exactly 0 also counts as two-sided.
int Law_Is_Two_Sided(const Spannungsdehnungslinie* l) {
    if (l == nullptr) return 0;
    const int type = Law_Class(l);
    if (type == 1) return 0;
    if (type == 2) return 1;
    return l->params.epsu >= 0.0 ? 1 : 0;
}

Spannungsdehnungslinie* New_Spannungsdehnungslinie(int id, uint32_t type, const char* name,
                                                   const Law_Params* params) {
    if (params == nullptr) return nullptr;
    Spannungsdehnungslinie* l = Calloc_Object<Spannungsdehnungslinie>();
    if (l == nullptr) return nullptr;
    Section_Object_Init(l, &kClass_Spannungsdehnungslinie, id, 0);
    l->type = type;
    if (name != nullptr) {
        // The law keeps its own copy of the name, so the caller's string may go away afterwards. A
        // missing name is allowed and stays null.
        l->name = MEM_STRDUP(name);
        if (l->name == nullptr) {
            MEM_FREE(l);
            return nullptr;
        }
    }
    l->params = *params;
    l->secondary_factor = -1.0;
    return l;
}

int Spannungsdehnungslinie_Set_Params(Querschnitt* q, Spannungsdehnungslinie* l,
                                      const Law_Params* params) {
    if (l == nullptr || params == nullptr) return 0;
    l->params = *params;
    // Pass the section that uses the law: changed parameters make its prepared laws out of date.
    // With a null section the caller has to see to that.
    if (q != nullptr) q->flags &= ~kQS_Laws_Prepared;
    return 1;
}

// Copies the content but leaves id, number and reference count of the target alone, so objects
// that point to the target stay valid and see the new values.
int Spannungsdehnungslinie_Copy(Spannungsdehnungslinie*       target,
                                const Spannungsdehnungslinie* source) {
    if (target == nullptr || source == nullptr) return 0;
    if (target == source) return 1;
    // The new name is duplicated before anything in the target is touched, so running out of
    // memory leaves the target as it was.
    char* name = nullptr;
    if (source->name != nullptr) {
        name = MEM_STRDUP(source->name);
        if (name == nullptr) return 0;
    }
    MEM_FREE(const_cast<char*>(target->name));
    target->name = name;
    target->type = source->type;
    target->params = source->params;
    if (target->secondary != source->secondary) {
        Unref(target->secondary);
        target->secondary = source->secondary;
        Section_Object_Ref(target->secondary);
    }
    target->secondary_factor = source->secondary_factor;
    target->secondary_number = source->secondary_number;
    return 1;
}

int Spannungsdehnungslinie_Set_Secondary(Spannungsdehnungslinie* l,
                                         Spannungsdehnungslinie* secondary, double factor) {
    if (l == nullptr) return 0;
    // The old reference is dropped without a comparison; for an unchanged secondary law the count
    // goes down and up again. A null secondary removes the link but still stores the factor.
    Unref(l->secondary);
    l->secondary = nullptr;
    l->secondary_number = 0;
    l->secondary_factor = factor;
    if (secondary != nullptr) {
        l->secondary = secondary;
        // The number is a snapshot taken now. Add the secondary law to its section first, since
        // before that its number may still be 0.
        l->secondary_number = secondary->number;
        Section_Object_Ref(secondary);
    }
    return 1;
}

Spannungsdehnungslinie* Spannungsdehnungslinie_Clone(const Spannungsdehnungslinie* l) {
    if (l == nullptr) return nullptr;
    Spannungsdehnungslinie* c = Calloc_Object<Spannungsdehnungslinie>();
    if (c == nullptr) return nullptr;
    *c = *l;
    // After the struct copy both laws share one name pointer. It is cleared before duplicating, so
    // that each law ends up owning its own string and neither frees the other's.
    c->name = nullptr;
    if (l->name != nullptr) {
        c->name = MEM_STRDUP(l->name);
        if (c->name == nullptr) {
            MEM_FREE(c);
            return nullptr;
        }
    }
    Section_Object_Ref(c->secondary);
    return c;
}

void Free_Spannungsdehnungslinie(Spannungsdehnungslinie* l) {
    if (l == nullptr) return;
    MEM_FREE(const_cast<char*>(l->name));
    Unref(l->secondary);
    MEM_FREE(l);
}

const Spannungsdehnungslinie* Find_Builtin_Law(const char* name) {
    if (name == nullptr) return nullptr;
    const Builtin_Table& t = Builtins();
    for (int i = 0; i < kBuiltin_Count; ++i)
        if (std::strcmp(t.law[i].name, name) == 0) return &t.law[i];
    return nullptr;
}

int Builtin_Law_Count() {
    return kBuiltin_Count;
}

const Spannungsdehnungslinie* Builtin_Law(int index) {
    if (index < 0 || index >= kBuiltin_Count) return nullptr;
    return &Builtins().law[index];
}

// Describes a bilinear curve by its kink, symmetric in tension and compression. The curve rises
// with g up to strain k and with l from there to e, where it must reach F: g*k + l*(e-k) = F,
// solved for k. For E 200000, f 500, epsu 25 and slope 0, F is 500000 and k is 2.5, giving betaD
// 500000 and epsZ 2.5, the values of the built-in "BSt 500 SA".
int Bilinear_Law_Params(double E, double f, double epsu, double slope, Law_Params* out) {
    if (out == nullptr) return 0;
    *out = Law_Params{};
    const double e = epsu > 0.0 ? epsu : 150.0;
    const double F = 1000.0 * f;
    double       g = E;
    // If the first branch cannot reach F within the limit strain, it is made steeper. For E 1000,
    // f 100, epsu 10, F is 100000 but e*g only 10000, so g becomes 10000 and with slope 0 the kink
    // falls on the limit, k = 10.
    if (F > e * g) g = F / e;
    double l = slope;
    // Keeps the second branch flatter than the first, so that for positive g the divisor g - l
    // below cannot become zero.
    if (l >= 0.9999 * g) l = 0.9999 * g;
    if (l < 0.0) l = 0.0;
    const double k = (F - e * l) / (g - l);
    out->betaD = out->betaZ = g * k;
    out->epsD = -k;
    out->epsZ = k;
    out->epsu = e;
    out->exponent = 1.0;
    out->steigung = l;
    return 1;
}

// --- groups -------------------------------------------------------------------

Querschnittsgruppe* New_Querschnittsgruppe_Points(int id, Spannungsdehnungslinie* law) {
    return New_Group(id, law, kGroup_Points);
}
Querschnittsgruppe* New_Querschnittsgruppe_Area(int id, Spannungsdehnungslinie* law) {
    return New_Group(id, law, kGroup_Area);
}
Querschnittsgruppe* New_Querschnittsgruppe_Lines(int id, Spannungsdehnungslinie* law) {
    return New_Group(id, law, kGroup_Lines);
}

Querschnittsgruppe* New_Querschnittsgruppe_Circle(int id, Spannungsdehnungslinie* law,
                                                  Querschnittsknoten* centre, double radius) {
    // Unlike the other kinds, a circle insists on a law and a centre from the start.
    if (law == nullptr || centre == nullptr) return nullptr;
    Querschnittsgruppe* g = New_Group(id, law, kGroup_Circle);
    if (g == nullptr) return nullptr;
    g->centre = centre;
    Section_Object_Ref(centre);
    g->radius = radius;
    return g;
}

// One node may be added several times; each item holds its own reference, and
// Free_Querschnittsgruppe gives back one per item.
int Querschnittsgruppe_Add_Point(Querschnittsgruppe* g, Querschnittsknoten* n, double area) {
    return Add_Valued_Item<Group_Point>(g, kGroup_Points, n, area);
}

int Querschnittsgruppe_Point_Count(const Querschnittsgruppe* g) {
    return g != nullptr && g->kind == kGroup_Points ? PtrArray_Count(g->items) : 0;
}

Group_Point* Querschnittsgruppe_Point(const Querschnittsgruppe* g, int index) {
    return g != nullptr && g->kind == kGroup_Points ? Item_At<Group_Point>(g->items, index)
                                                    : nullptr;
}

int Querschnittsgruppe_Add_Edge(Querschnittsgruppe* g, Querschnittskante* e) {
    if (g == nullptr || e == nullptr || g->kind != kGroup_Area) return 0;
    // An area group stores the edges themselves, without an item struct around them, so freeing
    // the group drops references but leaves the edges alive.
    if (Append(g->items, e) == 0) return 0;
    Section_Object_Ref(e);
    return 1;
}

int Querschnittsgruppe_Edge_Count(const Querschnittsgruppe* g) {
    return g != nullptr && g->kind == kGroup_Area ? PtrArray_Count(g->items) : 0;
}

Querschnittskante* Querschnittsgruppe_Edge(const Querschnittsgruppe* g, int index) {
    return g != nullptr && g->kind == kGroup_Area ? Item_At<Querschnittskante>(g->items, index)
                                                  : nullptr;
}

int Querschnittsgruppe_Add_Line(Querschnittsgruppe* g, Querschnittskante* e, double thickness) {
    return Add_Valued_Item<Group_Line>(g, kGroup_Lines, e, thickness);
}

int Querschnittsgruppe_Line_Count(const Querschnittsgruppe* g) {
    return g != nullptr && g->kind == kGroup_Lines ? PtrArray_Count(g->items) : 0;
}

Group_Line* Querschnittsgruppe_Line(const Querschnittsgruppe* g, int index) {
    return g != nullptr && g->kind == kGroup_Lines ? Item_At<Group_Line>(g->items, index) : nullptr;
}

int Querschnittsgruppe_Set_Radius(Querschnittsgruppe* g, double radius) {
    if (g == nullptr || g->kind != kGroup_Circle) return 0;
    g->radius = radius;
    return 1;
}

int Querschnittsgruppe_Set_Item_Value(Group_Point* item, double value) {
    if (item == nullptr) return 0;
    item->area = value;
    return 1;
}

int Querschnittsgruppe_Set_Item_Value(Group_Line* item, double value) {
    if (item == nullptr) return 0;
    item->thickness = value;
    return 1;
}

int Querschnittsgruppe_Get_Options(Group_Options* out, const Querschnittsgruppe* g) {
    if (out == nullptr) return 0;
    *out = g != nullptr ? g->options : kDefault_Group_Options;
    return 1;
}

int Querschnittsgruppe_Exchange_Options(Group_Options* out, Querschnittsgruppe* g,
                                        const Group_Options* options) {
    if (out == nullptr) return 0;
    if (g == nullptr || options == nullptr) {
        *out = kDefault_Group_Options;
        return 1;
    }
    // The old options are held in a local and written to out last, so out and options may be the
    // same variable and the call then swaps in place.
    const Group_Options old = g->options;
    g->options = *options;
    *out = old;
    return 1;
}

// Answers even without a law: no group gives the parameters of the built-in B35 (betaD 23000, epsD
// -2, epsu -3.5), and a group without a law gives an empty set.
int Querschnittsgruppe_Get_Law_Params(Law_Params* out, const Querschnittsgruppe* g) {
    if (out == nullptr) return 0;
    if (g == nullptr)
        *out = Find_Builtin_Law("B35")->params;
    else if (g->law == nullptr)
        *out = Law_Params{};
    else
        *out = g->law->params;
    return 1;
}

int Querschnittsgruppe_Exchange_Law_Params(Law_Params* out, Querschnittsgruppe* g,
                                           const Law_Params* params) {
    if (out == nullptr) return 0;
    // The old values go to out before params is read, so out and params must be different
    // variables here. The change is made in the law itself and is seen by every group that shares
    // it.
    Querschnittsgruppe_Get_Law_Params(out, g);
    if (g != nullptr && g->law != nullptr && params != nullptr) g->law->params = *params;
    return 1;
}

int Querschnittsgruppe_Set_Strain_Field(Querschnittsgruppe* g, const Group_Strain_Field* field) {
    if (g == nullptr) return 0;
    // A field that does not count as active is replaced by a value-initialised one, so leftover
    // values of an inactive field are not kept in the group.
    if (Group_Strain_Field_Active(field) != 0)
        g->field = *field;
    else
        g->field = Group_Strain_Field{};
    return 1;
}

// Gives back one reference per item, then the law's. Point and line items are structs the group
// owns and are freed with it; nodes, edges, the centre and the law belong to others and must still
// exist during this call.
void Free_Querschnittsgruppe(Querschnittsgruppe* g) {
    if (g == nullptr) return;
    switch (g->kind) {
    case kGroup_Points:
        for (int i = 0; i < PtrArray_Count(g->items); ++i) {
            Group_Point* p = Item_At<Group_Point>(g->items, i);
            // The reference is dropped before the item is freed, since the node pointer is read
            // from the item.
            if (p != nullptr) Unref(p->node);
            MEM_FREE(p);
        }
        break;
    case kGroup_Area:
        for (int i = 0; i < PtrArray_Count(g->items); ++i)
            Unref(Item_At<Querschnittskante>(g->items, i));
        break;
    case kGroup_Lines:
        for (int i = 0; i < PtrArray_Count(g->items); ++i) {
            Group_Line* line = Item_At<Group_Line>(g->items, i);
            if (line != nullptr) Unref(line->edge);
            MEM_FREE(line);
        }
        break;
    case kGroup_Circle: Unref(g->centre); break;
    default: break;
    }
    PtrArray_Delete(g->items);
    Unref(g->law);
    MEM_FREE(g);
}
