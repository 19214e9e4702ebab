// A growable array of untyped item pointers with a count and a capacity,
// growing in steps of ten. It never owns its items: clearing or deleting an
// array releases only the pointer storage. Slots from count to capacity - 1
// are always null.
#pragma once

struct PtrArray {
    void** items;    // the storage; null exactly when capacity is 0
    int    count;    // items in use, slots 0 ... count - 1
    int    capacity; // slots allocated
};

// Item comparator of PtrArray_Sort: receives two item pointers.
using PtrArray_Item_Cmp = int (*)(const void* a, const void* b);
// Key comparator of PtrArray_Bsearch and PtrArray_Find_Equal: receives the
// address of an item and the address of the key; < 0 when the item sorts
// before the key, 0 when equal, > 0 after.
using PtrArray_Key_Cmp = int (*)(const void* item_address, const void* key_address);
// Match of PtrArray_Find: receives the item and the key; nonzero on a match.
using PtrArray_Match = int (*)(const void* item, const void* key);

// New empty array with n null slots (no storage for n <= 0); null when an
// allocation fails, with nothing left allocated.
PtrArray* PtrArray_New(int n);
// The same on a caller's record: 1, or 0 when the storage cannot be allocated
// (the record is then empty).
int PtrArray_Init(PtrArray* a, int n);
// Releases the storage: items null, count and capacity 0.
void PtrArray_Clear(PtrArray* a);
// PtrArray_Clear, then releases a record made by PtrArray_New.
void PtrArray_Delete(PtrArray* a);
// n < 1: as PtrArray_Clear, 1. Otherwise exactly n slots (new ones null; the
// count is cut to n); 1, or 0 when the allocation fails (array unchanged).
int PtrArray_Reserve(PtrArray* a, int n);

// The count; 0 for a null array.
int PtrArray_Count(const PtrArray* a);
// The capacity; 0 for a null array.
int PtrArray_Capacity(const PtrArray* a);
// The item at index; null outside 0 ... count - 1.
void* PtrArray_Get(const PtrArray* a, int index);

// Stores item at index, growing the capacity to max(index + 1, capacity + 10)
// when needed; an index at or beyond the count makes the count index + 1.
// Returns the item that was at index before (null if none), or null when
// index < 0 or the growth fails (nothing stored).
void* PtrArray_Set(PtrArray* a, int index, void* item);
// index < count: shifts items index ... count - 1 up by one and stores item at
// index (a full array grows to max(count + 1, capacity + 10)); index >= count:
// as PtrArray_Set. Returns the item, or null when index < 0 or the growth fails.
void* PtrArray_Insert(PtrArray* a, int index, void* item);
// Removes the item at index, shifting the following ones down; the vacated
// last slot becomes null. Returns the removed item, or null for an index
// outside 0 ... count - 1.
void* PtrArray_Remove(PtrArray* a, int index);

// Sorts the items in use by cmp; null items sort after all others. Does
// nothing when count < 2.
void PtrArray_Sort(PtrArray* a, PtrArray_Item_Cmp cmp);
// Bisection search in an array sorted by cmp: the item found and its index,
// or null and the index where the key would be inserted.
void* PtrArray_Bsearch(const PtrArray* a, const void* key, PtrArray_Key_Cmp cmp, int* index);
// First item for which cmp answers 0, and its index; null and index = count when none.
void* PtrArray_Find_Equal(const PtrArray* a, const void* key, PtrArray_Key_Cmp cmp, int* index);
// First item for which match answers nonzero, and its index; null and index =
// count when none.
void* PtrArray_Find(const PtrArray* a, const void* key, PtrArray_Match match, int* index);
