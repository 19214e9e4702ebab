// The single bytes of the printout's symbol font that the checks pass as "%s"
// arguments (every other character is code page 850 as written): one place
// for the weld texts and the plastic methods alike.
#pragma once

#define WP_GAMMA "\xC0"
#define WP_BETA "\xBB"
#define WP_SIGMA "\xCC"
#define WP_TAU "\xD6"
#define WP_XI "\xC1"
#define WP_THETA "\xDA"
#define WP_ALPHA "\xBA"
#define WP_PI "\xC9"
#define WP_DELTA "\xA3"
#define WP_IMPLIES "\x88"
#define WP_LE "\xF3"
#define WP_GE "\xF2"
#define WP_EPSILON "\xBE"
#define WP_TWIST "\xCA"
#define WP_PER_MILLE "\x89"

// The raised multiplication dot of the formulas, a markup of the printout.
inline constexpr const char* WELD_DOT = "╬/.╬r";
