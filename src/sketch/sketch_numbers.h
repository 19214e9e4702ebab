// The two number rules of every drawing: how a screen coordinate becomes a
// whole pixel, and how sines and cosines near 0 and ±1 are cleaned before they
// decide a direction.
#pragma once

// sign(x) trunc(|x| + 5/9): a fraction of 4/9 or more rounds away from zero
// (2.45 gives 3, 2.44 gives 2, -2.45 gives -3). Values beyond the int range
// give the nearest int, a NaN gives 0.
int Round_Pixel(double x);

// 0 when |x| < 0.001, 1 when |x - 1| < 0.001, -1 when |x + 1| < 0.001 (tested
// in that order), else x.
double Snap_Unit(double x);
