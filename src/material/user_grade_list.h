#pragma once

// The user grades of a material catalogue (steel, aluminium): an array the
// catalogue owns, grown by ten slots at a time, searched by stored id with the
// last hit remembered. The catalogue releases the texts of its grades.

#include <cstddef>
#include <cstdint>

#include "base/alloc.h"

template <class Grade> struct User_Grade_List {
    Grade* user = nullptr; // count used slots of capacity
    int    count = 0;
    int    capacity = 0;
    int    last_hit = -1; // index of the last user grade found

    // Index of the grade with the stored id key, the remembered hit first; -1 when absent.
    int Find(int32_t key) {
        if (last_hit >= 0 && last_hit < count && user[last_hit].id == key) return last_hit;
        for (int i = 0; i < count; ++i) {
            if (user[i].id == key) {
                last_hit = i;
                return i;
            }
        }
        return -1;
    }

    // Index of a new last slot holding blank; -1 when memory runs out.
    int Append(const Grade& blank) {
        if (count >= capacity) {
            const int new_capacity = count + 10;
            void*     block = MEM_REALLOC(user, static_cast<size_t>(new_capacity) * sizeof(Grade));
            if (!block) return -1;
            user = static_cast<Grade*>(block);
            capacity = new_capacity;
        }
        const int slot = count++;
        user[slot] = blank;
        return slot;
    }

    // Removes the grade at slot after release(grade), the later ones moving up.
    template <class Release> void Remove(int slot, Release release) {
        release(user[slot]);
        for (int i = slot + 1; i < count; ++i) user[i - 1] = user[i];
        --count;
        last_hit = -1;
    }

    // Removes all grades after release(grade) of each; the array keeps its capacity.
    template <class Release> void Clear(Release release) {
        for (int i = 0; i < count; ++i) release(user[i]);
        count = 0;
        last_hit = -1;
    }

    // Frees the array; the grades must be cleared first.
    void Free() {
        MEM_FREE(user);
        *this = User_Grade_List{};
    }
};
