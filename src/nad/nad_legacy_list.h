// The legacy annex list "NADs-EC2.DEF" of the user's DRAM folder, and the
// whole annex set that old input files embed under "ACTIV_NAD_EC2": the
// embedded set is matched against the list to find the name of the set it
// was, which then becomes active.
#pragma once

#include <cstdio>

#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_load_factors.h"
#include "nad/nad_raw_part.h"

struct NAD_Legacy_Node {
    int              id;       // number in the list file (flag index); 19 first node, 17 embedded
    int              kind;     // 0 first node, 1 from the list file, 2 from an input file
    char             name[32]; // cut to 25 characters when read from the list file
    NAD_EC2_Part     ec2;      // EN 1992 values (defaults when its block did not read)
    int              ec2_read; // 1 when the EN 1992 block read through
    NAD_EC3_Part     ec3;
    NAD_EC5_Part     ec5;      // EN 1995 values (defaults when its block did not read)
    int              ec5_read; // 1 when the EN 1995 block read through
    double           load_factors[kNadLoadFactorCount];
    NAD_Legacy_Node* prev;
    NAD_Legacy_Node* next;
};

struct NAD_Legacy_List {
    NAD_Legacy_Node* head;
    NAD_Legacy_Node* tail;
    int              count;
    NAD_Legacy_Node* current; // or null
    int              loaded;
};

// The list (read only; for the callers that show it and for tests).
const NAD_Legacy_List* NAD_Legacy_Get_List();

// 1 when the open input file holds "ACTIV_NAD_EC2"; its set is then read and
// matched (the list is loaded first when needed). 0 otherwise.
int NAD_Legacy_Import_Active(FILE* f);
// The current node's name, or "*** unbekannt ***"; loads the list when needed.
const char* NAD_Legacy_Active_Name();
// Loads the list: the first node "EC-Standardparameter", then the sets of
// DRAM/NADs-EC2.DEF. The node with id 18 becomes current (else the first
// node); returns it, or null.
NAD_Legacy_Node* NAD_Legacy_Load_List();
// Appends a node with id 19, kind 1, name "EC-Standardparameter", the part
// defaults and the default load factors, and makes it current; null when no
// memory is left.
NAD_Legacy_Node* NAD_Legacy_New_Standard_Node();
// Reads the embedded set behind "ACTIV_NAD_EC2" into a new node and makes the
// first older node holding the same set current (dropping the new one), or the
// new node when none does. Returns 1.
int NAD_Legacy_Read_Embedded(FILE* f);
// Reads a load-factor block ("Lastfaktoren", its version, the values) into lf;
// without the word nothing else is read (0). Otherwise the last conversion's
// result.
int NAD_Legacy_Read_Load_Factors(FILE* f, double lf[kNadLoadFactorCount]);

// Frees the list and returns to the start state.
void NAD_Legacy_Reset();
