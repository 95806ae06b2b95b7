// Feeds arbitrary bytes to the metafile reader and player: a picture must
// load or be refused, and play, without crashing, hanging or growing without bound.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSeeds.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CMetafile.h"

// Fontconfig and cairo set up their font caches once, on the first text
// drawn; doing that before the inputs keeps it out of each input's leak check.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    OrvelGDI::CAlphaBitmapRC rc(8, 8);
    const OrvelGDI::CGDIFont font(L"sans-serif", 4000, false, false);
    rc.MeasureString(font, L"Ag");
    rc.DrawString(font, {0, 4000}, L"Ag");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OrvelGDI::CMetafile metafile;
    const bool read = metafile.Load(std::string(reinterpret_cast<const char*>(data), size));
    vt::fuzz::SeedRead(read);
    if (!read)
        return 0;
    OrvelGDI::CColourMapper colours;
    metafile.FillMap(colours);
    OrvelGDI::CAlphaBitmapRC rc(32, 32);
    rc.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc.DrawMetafile(metafile, 0, 0, 32000, 32000);
    return 0;
}
