#include "host/ui/empty_raster.h"

int Empty_Raster_Init(Empty_Raster* raster, int width, int height) {
    if (!raster) return -1;
    raster->width = width > 0 ? width : 0;
    raster->height = height > 0 ? height : 0;
    raster->kind = KWS_RASTER_EMPTY;
    raster->bits = nullptr;
    return 0;
}
