// Sorting of doubles and of index arrays by a key, with the tolerant
// comparison of reals: two values closer than 1e-5 count as equal, and their
// order after a sort is not fixed. Index sorts permute ints 0 ... n-1 and
// leave the key arrays untouched.
#pragma once

// Sorts n values in place, ascending when ascending != 0, else descending.
void Sort_Doubles(int n, double* values, int ascending);

// Fills index with 0 ... n-1 and sorts it by ascending keys[index[i]].
void Sort_Index_By_Key(const double* keys, int* index, int n);
// The same, ascending when ascending != 0, else descending.
void Sort_Index_By_Key_Dir(int n, const double* keys, int* index, int ascending);
// The same for integer keys (exact comparison).
void Sort_Index_By_Int_Key(int n, const int* keys, int* index, int ascending);

// Sorts the values and drops every value whose distance to its predecessor in
// the sorted order, rounded to the given decimals, is 0; the kept values move
// to the front. Returns their number (0 for n <= 0).
int Sort_Unique_Values(int n, double* values, int ascending, int decimals);

// Sorts keys and values together by key. With secondary > 0, each run of
// neighbours whose key distance rounds to 0 at the given decimals is ordered
// by ascending value.
void Sort_Pairs(int n, double* keys, int ascending, double* values, int secondary, int decimals);

void Swap_Doubles(double& a, double& b);
void Swap_Floats(float& a, float& b);
