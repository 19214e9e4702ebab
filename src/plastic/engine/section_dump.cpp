#include "plastic/engine/section_dump.h"

#include "base/ptr_array.h"

namespace {

int Id_Of(const Section_Object* o) {
    return o != nullptr ? o->id : 0;
}

template <class T> void Dump_List(FILE* f, const PtrArray* list, void (*dump)(FILE*, const T*)) {
    for (int i = 0; i < PtrArray_Count(list); ++i) {
        const T* o = static_cast<const T*>(PtrArray_Get(list, i));
        if (o != nullptr) dump(f, o);
    }
}

} // namespace

void Section_Object_Dump_Header(FILE* f, const Section_Object* o) {
    if (f == nullptr || o == nullptr) return;
    fprintf(f, " %s %d (%d, R%d)\n", o->cls ? o->cls->name : "?", o->id, o->number, o->references);
}

void Dump_Querschnittsknoten(FILE* f, const Querschnittsknoten* n) {
    if (f == nullptr || n == nullptr) return;
    Section_Object_Dump_Header(f, n);
    fprintf(f, "     y = %.6g, z = %.6g\n", n->y, n->z);
}

void Dump_Querschnittskante(FILE* f, const Querschnittskante* e) {
    if (f == nullptr || e == nullptr) return;
    Section_Object_Dump_Header(f, e);
    fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", e->type, Id_Of(e->start),
            Id_Of(e->end), e->stich);
}

void Dump_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l) {
    if (f == nullptr || l == nullptr) return;
    Section_Object_Dump_Header(f, l);
    fprintf(f, "     typ = %d, fkt = %d (%s)\n", static_cast<int>(l->type & kLaw_Type_Mask),
            static_cast<int>(l->type >> kLaw_Function_Shift),
            (l->type & kLaw_Builtin) ? "extern" : "intern");
    fprintf(f, "     name = %s\n", l->name ? l->name : "???");
    const Law_Params& p = l->params;
    fprintf(f, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD);
    fprintf(f, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ);
    fprintf(f, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", p.epsD);
    fprintf(f, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", p.epsZ);
    fprintf(f, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu);
    fprintf(f, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV);
    fprintf(f, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
            p.exponent);
    fprintf(f, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung);
}

void Dump_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g) {
    if (f == nullptr || g == nullptr) return;
    Section_Object_Dump_Header(f, g);
    Section_Object_Dump_Header(f, g->law);
    const int n = PtrArray_Count(g->items);
    switch (g->kind) {
    case kGroup_Points:
        fprintf(f, " Querschnittspunktgruppe mit %d Punkten:\n", n);
        for (int i = 0; i < n; ++i) {
            const Group_Point* p = Querschnittsgruppe_Point(g, i);
            if (p == nullptr) continue;
            fprintf(f, " Flaeche %.6g bei ", p->area);
            Section_Object_Dump_Header(f, p->node);
        }
        break;
    case kGroup_Area:
        fprintf(f, " Querschnittsflaeche mit %d Kanten:\n", n);
        for (int i = 0; i < n; ++i) Section_Object_Dump_Header(f, Querschnittsgruppe_Edge(g, i));
        break;
    case kGroup_Circle:
        fprintf(f, " Querschnittskreis mit Radius %.6g und ", g->radius);
        Section_Object_Dump_Header(f, g->centre);
        break;
    case kGroup_Lines:
        fprintf(f, " Querschnittsliniengruppe mit %d Linien:\n", n);
        for (int i = 0; i < n; ++i) {
            const Group_Line* line = Querschnittsgruppe_Line(g, i);
            if (line == nullptr) continue;
            fprintf(f, " Dicke %.6g bei ", line->thickness);
            Section_Object_Dump_Header(f, line->edge);
        }
        break;
    default: break;
    }
}

void Dump_Querschnitt(FILE* f, const Querschnitt* q) {
    if (f == nullptr || q == nullptr) return;
    Section_Object_Dump_Header(f, q);
    fprintf(f, " Groesste interne Elementnummer: %d\n", q->largest_number);
    fprintf(f, " *** %d Querschnittsknoten ***\n", Querschnitt_Node_Count(q));
    Dump_List(f, q->nodes, Dump_Querschnittsknoten);
    fprintf(f, " *** %d Querschnittskanten ***\n", Querschnitt_Edge_Count(q));
    Dump_List(f, q->edges, Dump_Querschnittskante);
    fprintf(f, " *** %d Spannungsdehnungslinien ***\n", Querschnitt_Law_Count(q));
    Dump_List(f, q->laws, Dump_Spannungsdehnungslinie);
    fprintf(f, " *** %d Querschnittsgruppen ***\n", Querschnitt_Group_Count(q));
    Dump_List(f, q->groups, Dump_Querschnittsgruppe);
}
