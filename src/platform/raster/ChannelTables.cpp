#include "platform/raster/ChannelTables.h"

#include "platform/graphics/pictures/BitmapConvert.h"

namespace RasterTables {

bool ToWorkingFormat(Kernel::CBaseBitmap& bitmap)
{
    if (bitmap.IsEmpty())
        return false;
    if (bitmap.GetIteratorType() == Kernel::kIterBGR32) {
        bitmap.Premultiply();
        return true;
    }
    Kernel::CBaseBitmap converted;
    if (!OrvelGDI::ConvertBitmap(bitmap, Kernel::kIterBGR32, converted, true))
        return false;
    bitmap = std::move(converted);
    return true;
}

} // namespace RasterTables
