// Feeds arbitrary bytes to every picture reader: each must give a picture or
// a CPictureException, never crash, hang or allocate beyond the limits.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSeeds.h"
#include "platform/graphics/pictures/BmpCodec.h"
#include "platform/graphics/pictures/CDib.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ExifOrientation.h"
#include "platform/graphics/pictures/GifCodec.h"
#include "platform/graphics/pictures/JpegCodec.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PngCodec.h"
#include "platform/graphics/pictures/TiffCodec.h"
#include "platform/graphics/pictures/WebpCodec.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

namespace {

template <class Read>
void Try(Read read)
{
    try {
        read();
    } catch (const OrvelGDI::CPictureException&) {
    }
}

// Touches every pixel so that a reader that lied about its size shows up.
uint32_t Sum(const Kernel::CBaseBitmap& bitmap)
{
    uint32_t sum = 0;
    Kernel::WithPixelIterator(bitmap, false, true, [&](auto& it) {
        it.Begin();
        for (int32_t j = 0; j < it.ClipHeight(); ++j, it.NextRow())
            for (int32_t k = 0; k < it.ClipWidth(); ++k, it.Step())
                sum += uint32_t(it.GetColour());
        return true;
    });
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace OrvelGDI;
    const std::span<const uint8_t> bytes(data, size);
    uint32_t sink = 0;
    Kernel::PixelSize headerSize;
    const bool told = PictureCodecs::ReadSize(bytes, headerSize);
    bool read = false;
    Try([&] {
        const CLtBitmap picture = PictureCodecs::Read(bytes);
        read = true;
        // A header that tells a size tells the one reading gives.
        if (told && picture.Size() != headerSize)
            __builtin_trap();
        sink += Sum(picture);
    });
    Try([&] {
        for (const PictureFrame& frame : PictureCodecs::ReadFrames(bytes))
            sink += uint32_t(frame.bitmap.GetWidth());
    });
    // Each reader directly too, so that none hides behind another's signature.
    Try([&] { sink += Sum(BmpCodec::Read(bytes)); });
    Try([&] { sink += Sum(TiffCodec::Read(bytes)); });
    // Turning a JPEG edits its Exif block in place or adds one.
    std::string jpeg(reinterpret_cast<const char*>(data), size);
    const int turned = ExifOrientation::Turn(ExifOrientation::ReadFromJpeg(jpeg), 1);
    // What was written is what is read back.
    if (ExifOrientation::WriteToJpeg(jpeg, turned) && ExifOrientation::ReadFromJpeg(jpeg) != turned)
        __builtin_trap();
    CDib dib;
    if (dib.LoadPackedDib(bytes)) {
        read = true;
        sink += Sum(dib);
    }
    vt::fuzz::SeedRead(read);
    // Keeps the sums from being optimised away.
    asm volatile("" : : "r"(sink));
    return 0;
}
