// Grade pickers of a sheet page: drop-down lists of the concrete and
// reinforcing-steel grades of the catalogues (old DIN grades, newer grades,
// lightweight grades) with an entry "frei" for a free definition, shown
// either as the parameter sheet below the list or as a link that opens the
// free definition as a sheet of its own; and the two parameter sheets.
#pragma once

#include "widgets/concrete_catalogue.h"

inline constexpr int kGradeSeparator = 0x1000; // flag of a separator item
inline constexpr int kConcreteFreeId = 20;
inline constexpr int kSteelFreeId = 5;

struct Grade_List {
    int   extended;   // 0: the first group only
    int   show_alpha; // option flag 8 of the concrete list
    int   count;
    int   text_width; // bytes per text: 9 concrete, 13 steel
    char* texts;
    int*  colours;
    int*  flags;
    int*  ids; // -1 for a separator
};

// The concrete list: option 1 the old DIN grades, 2 the lightweight grades,
// 4 "frei", 8 the alpha row; without extended the DIN grades only. Null
// when memory runs out.
Grade_List* Concrete_Grade_List(int extended, int options);
// The steel list: mode 0 the DIN steels only; mode 2 names the newer ones
// "B500A" and "B500B".
Grade_List* Steel_Grade_List(int mode);
// The first item with id (and a flag in common with a nonzero mask); count when none.
int Grade_List_Find(const Grade_List* list, int id, int mask);
// Id and flags of item index, stepping back over separators; -1 and 0 outside the list.
void Grade_List_Get(const Grade_List* list, int index, int* id, int* flags);
int  Grade_List_Free(Grade_List* list);

// Non-null: the pickers show links to the free definitions in place of the sheets.
void Grade_Picker_Set_Link_Mode(const void* mode);
// The list at (x, y) after stepping the selection back over separators; its width.
int Grade_Choice_Field(int x, int y, Grade_List* list, int* selection, int* state);
// Label and list; 0.
int Concrete_Grade_Choice(int area, int x, int y, Concrete_Params* r, Grade_List* list,
                          int* selection);
int Steel_Grade_Choice(int area, int x, int y, Rebar_Steel_Params* r, Grade_List* list,
                       int* selection);
// Label "Betongüte" and the picker body at x + 75; the height used below the list.
int Concrete_Grade_Picker(int area, int x, int y, Concrete_Params* r, Grade_List* list,
                          int* selection);
int Concrete_Grade_Picker_Body(int area, int x, int y, Concrete_Params* r, Grade_List* list,
                               int* selection);
int Steel_Grade_Picker(int area, int x, int y, Rebar_Steel_Params* r, Grade_List* list,
                       int* selection);
// The free definitions, starting from C25/30 or BSt 500 (A): nonzero when
// confirmed; cancelled, the record is as it was before.
int Concrete_Free_Definition(Concrete_Params* r);
int Steel_Free_Definition(Rebar_Steel_Params* r);
// The parameter sheets; 183 and 107 (their heights).
int  Concrete_Params_Sheet(int area, int x, int y, Concrete_Params* r);
int  Rebar_Steel_Params_Sheet(int area, int x, int y, Rebar_Steel_Params* r);
void Concrete_Free_Definition_Draw(int area, int table);
void Steel_Free_Definition_Draw(int area, int table);
// The states of the pickers' fields (1 from the start), for the callers.
int* Grade_Picker_State(int which); // 0 concrete list, 1 concrete label, 2 concrete sheet,
                                    // 3 steel list, 4 steel label, 5 steel sheet
// Back to the start state.
void Grade_Pickers_Reset();
