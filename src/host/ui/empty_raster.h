// Empty rasters: button pictures of a given size that draw nothing, for
// buttons whose face the caller paints itself (a popup draws one picture strip
// over a row of such buttons and then snaps each button's look).
#pragma once

#include "host/ui/prop_sheet.h"

// A picture of width x height pixels without bits (KWS_RASTER_EMPTY).
using Empty_Raster = KWS_Raster;

// Makes raster an empty raster of width x height pixels (a negative size
// counts as 0). 0, or -1 for a null raster.
int Empty_Raster_Init(Empty_Raster* raster, int width, int height);
