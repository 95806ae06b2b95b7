// Feeds arbitrary bytes to the metafile reader and player: a picture must
// load or be refused, and play, without crashing, hanging or growing without bound.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CMetafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvelGDI::CMetafile metafile;
    if (!metafile.Load(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    OrvelGDI::CColourMapper colours;
    metafile.FillMap(colours);
    OrvelGDI::CAlphaBitmapRC rc(32, 32);
    rc.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc.DrawMetafile(metafile, 0, 0, 32000, 32000);
    return 0;
}
