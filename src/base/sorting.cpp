#include "base/sorting.h"

#include <algorithm>
#include <cmath>

#include "base/alloc.h"
#include "base/numeric.h"

// The sorts are merge sorts (std::stable_sort): the tolerant comparison is not
// transitive, which a merge sort survives without leaving its range, and equal
// values keep their input order on every platform.

namespace {

// -1, 0 or 1; values within the tolerance compare equal.
int Tolerant_Compare(double a, double b, bool ascending) {
    if (Reals_Equal(a, b)) return 0;
    const int c = a > b ? 1 : -1;
    return ascending ? c : -c;
}

int* New_Index(int n) {
    return static_cast<int*>(Counted_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
}

void Fill_Index(int* index, int n) {
    for (int i = 0; i < n; ++i) index[i] = i;
}

} // namespace

void Sort_Doubles(int n, double* values, int ascending) {
    if (n < 2 || !values) return;
    const bool asc = ascending != 0;
    std::stable_sort(values, values + n,
                     [asc](double a, double b) { return Tolerant_Compare(a, b, asc) < 0; });
}

void Sort_Index_By_Key(const double* keys, int* index, int n) {
    Sort_Index_By_Key_Dir(n, keys, index, 1);
}

void Sort_Index_By_Key_Dir(int n, const double* keys, int* index, int ascending) {
    if (n < 1 || !keys || !index) return;
    Fill_Index(index, n);
    const bool asc = ascending != 0;
    std::stable_sort(index, index + n, [keys, asc](int a, int b) {
        return Tolerant_Compare(keys[a], keys[b], asc) < 0;
    });
}

void Sort_Index_By_Int_Key(int n, const int* keys, int* index, int ascending) {
    if (n < 1 || !keys || !index) return;
    Fill_Index(index, n);
    const bool asc = ascending != 0;
    std::stable_sort(index, index + n, [keys, asc](int a, int b) {
        return asc ? keys[a] < keys[b] : keys[a] > keys[b];
    });
}

int Sort_Unique_Values(int n, double* values, int ascending, int decimals) {
    if (n <= 0 || !values) return 0;
    Sort_Doubles(n, values, ascending);
    // Each value is compared with its predecessor in the sorted order, not with
    // the last value kept. A kept value moves to a slot at or before its own,
    // so values[i - 1] is still that predecessor.
    int kept = 1;
    for (int i = 1; i < n; ++i) {
        if (Round_Decimals(std::fabs(values[i] - values[i - 1]), decimals) > 0.0) {
            values[kept++] = values[i];
        }
    }
    return kept;
}

void Sort_Pairs(int n, double* keys, int ascending, double* values, int secondary, int decimals) {
    if (n < 1 || !keys || !values) return;
    int* index = New_Index(n);
    Sort_Index_By_Key_Dir(n, keys, index, ascending);
    if (secondary > 0) {
        int start = 0;
        for (int i = 1; i <= n; ++i) {
            const bool same_key =
                i < n &&
                Round_Decimals(std::fabs(keys[index[i]] - keys[index[i - 1]]), decimals) <= 0.0;
            if (same_key) continue;
            if (i - start >= 2) {
                std::stable_sort(index + start, index + i, [values](int a, int b) {
                    return Tolerant_Compare(values[a], values[b], true) < 0;
                });
            }
            start = i;
        }
    }
    double* k = nullptr;
    double* v = nullptr;
    Counted_Copy_Doubles(n, &k, keys);
    Counted_Copy_Doubles(n, &v, values);
    for (int i = 0; i < n; ++i) {
        keys[i] = k[index[i]];
        values[i] = v[index[i]];
    }
    Counted_Free_And_Null(&k);
    Counted_Free_And_Null(&v);
    Counted_Free_And_Null(&index);
}

void Swap_Doubles(double& a, double& b) {
    const double t = a;
    a = b;
    b = t;
}

void Swap_Floats(float& a, float& b) {
    const float t = a;
    a = b;
    b = t;
}
