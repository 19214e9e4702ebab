// Lays a read ZOZ document out on A4 pages: paragraphs with their styles,
// indents, tab stops and markup, tables in the fixed-pitch face, graphic
// blocks to scale, the page handling of the single directives (page breaks,
// reserved space, y positions and their slots, margins), the outline from the
// contents entry and the bookmarks, and on every page the position's header
// line with the page number. A heading does not stay alone at the foot of a
// page: it moves to the next page with what follows it.
#pragma once

#include <vector>

#include "host/viewer/render_context.h"
#include "host/viewer/zoz_document.h"

// Lays doc out into pages (at least one page, also for an empty document).
// Returns 0, or -1 when cairo cannot make a page (then error says so).
// Things left out are added to warnings.
int Viewer_Lay_Out(const Zoz_Document& doc, const Viewer_Text& text, Viewer_Pages& pages,
                   std::vector<Zoz_Message>& warnings, Zoz_Message& error);

// Layout values the tests and the documentation refer to (cm).
constexpr double kBody_Line = 0.38;         // line pitch of body text (styles 4 and 7)
constexpr double kGrafic_Space_After = 0.5; // space the viewer adds below a graphic block
// Space the viewer adds below a table: the writers take 0.4 cm of it back
// after their tables (and 0.19 cm more to set a note close under it).
constexpr double kTable_Space_After = 0.6;
// How far a line may reach beyond the text area's right edge unwrapped.
constexpr double kRight_Overflow = 1.0;
// The column of the paragraph tab stops of code 2 (the writers' kinds 2 and
// 50): 1/12 inch, the pitch of a fixed font at 12 characters to the inch, so
// that 80 columns fill the 17 cm line.
constexpr double kTab_Column = 2.54 / 12;
// A heading stays at the foot of a page only with at least this many lines
// of what follows it (a graphic block counts for as many).
constexpr int kKeep_With_Next = 2;
