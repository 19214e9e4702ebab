// The sheet "Vorbemerkung" for editing a free preliminary remark, and the
// page of the program-hint manager, which tells how many of the four program
// hints are switched off and switches them all on again.
#pragma once

inline constexpr int kRemarkMaxLength = 5000;
inline constexpr int kHintCount = 4;

// Edits *text (a heap text of Text_Alloc_Copy, null for none) in a sheet:
// nonzero when confirmed, *text then a new copy of the edited text (the old
// one freed after the copy is made); 0 when cancelled, for a null pointer or
// when no copy can be made (*text unchanged).
int Remark_Sheet(char** text);
// The page's draw callback: the text editor over the working copy.
void Sheet_Remark_Editor_Paint(int area, int table);

// Draws the hint-manager page into area; flags[4] are 1 for a hint shown and
// 0 for one switched off; a press of its button sets all four to 1 on the
// next draw.
void Hint_Manager_Page(int area, int* flags, int width);
// Forgets a press not yet acted on and the remark sheet's copy.
void Remark_Sheet_Reset();
