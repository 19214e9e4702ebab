// Check-data objects: a small block of reals and integers that a section
// check may carry, laid out by a descriptor of its kind, and the forwarding
// of requests to a registered check-data function (none is registered in this
// program, so the forwarding answers 0).
#pragma once

#include <cstdint>

// A descriptor: word 2 is the number of integers it needs.
using Check_Data_Descriptor_Fn = const int32_t* (*)(int32_t kind);

struct Check_Data {
    int32_t        kind;
    int            n_reals;
    double*        reals; // the start of the block
    int            n_extra;
    int32_t*       integers;            // after the reals: the extra ones, then the descriptor's
    int32_t*       descriptor_integers; // inside integers, after the extra ones
    const int32_t* descriptor;
};

// Where a check record keeps its check-data object.
struct Check_Data_Slot {
    Check_Data* data;
};

// reals = max(n_reals, 0); integers = max(descriptor count, 0) + max(n_extra, 0),
// all zero. None without memory.
Check_Data* New_Check_Data(int32_t kind, int n_reals, int n_extra, Check_Data_Descriptor_Fn fn);
void        Free_Check_Data(Check_Data* data);

// The attached object, its descriptor and its kind (none, none, 0 without).
Check_Data*    Check_Data_Sub_Record(const Check_Data_Slot* record);
const int32_t* Check_Data_Descriptor(const Check_Data_Slot* record);
int32_t        Check_Data_Kind(const Check_Data_Slot* record);

using Check_Data_Function = int (*)(void* a, void* b, void* c, void* d);
// The registered function's answer; 0 when none is registered.
int Call_Check_Data_Callback(void* a, void* b, void* c, void* d);
// Registers a member program's check-data function (none: no function);
// returns the previous one.
Check_Data_Function Register_Check_Data_Function(Check_Data_Function function);
// Zeroes the registry.
void Clear_Check_Data_Registry();
