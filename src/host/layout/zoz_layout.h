// Layout calls of the printout: each writes one directive into the open ZOZ
// document, between blocks, through the same stream slot as the paragraph
// writer (slot 7 of KWS_STDIO_FCT), so that directives and text stay in order.
// The directive lines are ours; docs/zoz-format.md is their reference. Every
// directive begins with a line break, so it stands on a line of its own.
// Lengths are centimetres; reals are written with "%.6g".
//
// Each call returns 0 when the directive was written, -1 for a null file or a
// failed write.
#pragma once

#include <cstdio>

// Number of remembered-position slots of a document (0 to 9).
constexpr int kZOZ_Y_Slots = 10;

// "#RESERVESPACE": at least cm of vertical space stays free for what follows,
// else the viewer starts a new page first.
int ZOZ_reserveSpaceCM(FILE* file, float cm);

// "#SETYPOS": mode 1 moves the writing position down by cm (up when negative);
// mode 4 sets it below the deepest position reached since the last store or
// max-margin reset, plus cm.
int ZOZ_setYPositionCM(FILE* file, int mode, float cm);

// "#STOREYPOS" / "#RESTOREYPOS": remember the writing position (page and y) in
// a slot 0 to 9 / go back to it. A slot outside 0 to 9 writes nothing: -1.
int ZOZ_storeYPosition(FILE* file, int slot);
int ZOZ_restoreYPosition(FILE* file, int slot);

// "#SETMARGINS": the following text lies between left and right (cm from the
// text area's edges). Mode 1 sets; 0x10001 sets and keeps the deepest-position
// tracking across the change.
int ZOZ_setMarginsCM(FILE* file, int mode, float left, float right);

// "#SETMARGINSCHAR": margins for side-by-side tables in character columns.
int ZOZ_setMarginsChar(FILE* file, int mode, float margin, int columns, int gap, int columns2);

// "#RESETMAXMARGIN": ends a side-by-side group (forgets the deepest position).
int ZOZ_resetMaxMargin(FILE* file);

// "#PUSHMARGINS" / "#POPMARGINS": save the margins on the viewer's stack / take
// them back; flags pass through to the viewer.
int ZOZ_pushMargins(FILE* file);
int ZOZ_popMargins(FILE* file, int flags);

// "#SETFLAGS": the page-handling flag word (kZOZ_Flags_Tables_Break lets a
// table break across pages, kZOZ_Flags_Default restores the default). Returns
// 0, or -1 as above.
int ZOZ_setFlags(FILE* file, int word);

// The page-handling flag words. The viewer knows these two words, not single
// bits: both carry 0x200 and 0x080; bit 0x100 keeps a block on one page.
// The default, 896 (0x380, bit 0x100 set): a table or graphic block that does
// not fit on the rest of the page starts on a new page.
inline constexpr int kZOZ_Flags_Default = 896;
// 640 (0x280, bit 0x100 clear): the following tables break across pages
// between rows, each new page repeating the table's title and unit lines,
// until the default word comes back.
inline constexpr int kZOZ_Flags_Tables_Break = 640;

// "#SETLAYOUT": a page layout selection, passed through.
int ZOZ_setLayout(FILE* file, int layout);

// "#BOOKMARK": an entry of the viewer's bookmark tree: 16 opens a node with the
// text, 17 closes the most recent node, 0 adds an entry, 15 follows a graphic
// heading's bookmark, 19 and 20 begin and end a collapsible group. The text
// (null for none) is written between « and » on a line of its own; a line
// break inside it is written as a blank.
int ZOZ_setBookmark(FILE* file, int code, const char* text);

// "#SETCONVFLAGS": 1 shows the following text verbatim, 0 interprets markup again.
int ZOZ_setConvertionFlags(FILE* file, int flags);

// Debug check of a document: every store of a slot is followed by a restore of
// that slot, and no restore comes before a store. Returns 0 when the document
// kept the rule, else a mask with bit s set for each slot s that broke it, and
// forgets the document (call it once, before the file is closed).
int ZOZ_Layout_Check_Document(FILE* file);
// Forgets what is known of the stream's stores and restores without checking:
// a stream just opened may have the address of one closed without its check,
// and a new document starts with no history.
void ZOZ_Layout_Forget_Document(FILE* file);
