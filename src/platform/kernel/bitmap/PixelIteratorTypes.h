#pragma once
// Names of the pixel iterator classes and of the 25 instantiations the
// program uses (19 narrow, 6 wide). The class templates are defined in
// PixelIterators.h; this header only declares them.

#include <cstdint>

namespace Kernel {

// Iterator type codes reported by CBaseBitmap::GetIteratorType.
enum PixelIteratorType : int {
    kIterMONO = 1,
    kIterRGB1 = 2,
    kIterRGB2 = 3,
    kIterRGB4 = 4,
    kIterRGB8 = 5,
    kIterRGB16 = 6,
    kIterRGB24 = 7,
    kIterRGB32 = 8,
    kIterBGR16 = 9,
    kIterBGR24 = 10,
    kIterBGR32 = 11,
    kIterCMYK_32 = 12,
    kIterCMYKA_40 = 13,
    kIterCMYKA_32_8 = 14,
    kIterRGB48 = 15,
    kIterBGR48 = 16,
    kIterRGB64 = 17,
    kIterBGR64 = 18,
    kIterMONO16 = 19,
    kIterMONOA = 20,
    kIterMONOA32 = 21,
};

template <class TColour, class TRaw, class TChannel> class CMONO;
template <class TColour, class TRaw, class TChannel> class CMONOA;
template <class TColour, class TRaw, class TChannel> class CMONO16;
template <class TColour, class TRaw, class TChannel> class CMONOA32;
template <class TColour, class TRaw, class TChannel> class CRGB1_2_4;
template <class TColour, class TRaw, class TChannel> class CRGB8;
template <class TColour, class TRaw, class TChannel> class CRGB16;
template <class TColour, class TRaw, class TChannel> class CBGR16;
template <class TColour, class TRaw, class TChannel> class CRGB24;
template <class TColour, class TRaw, class TChannel> class CBGR24;
template <class TColour, class TRaw, class TChannel> class CRGB32;
template <class TColour, class TRaw, class TChannel> class CBGR32;
template <class TColour, class TRaw, class TChannel> class CCMYK_32;
template <class TColour, class TRaw, class TChannel> class CCMYKA_40;
template <class TColour, class TRaw, class TChannel> class CCMYKA_32_8;
template <class TColour, class TRaw, class TChannel> class CRGB48;
template <class TColour, class TRaw, class TChannel> class CBGR48;
template <class TColour, class TRaw, class TChannel> class CRGB64;
template <class TColour, class TRaw, class TChannel> class CBGR64;

using IterMONO = CMONO<uint32_t, uint32_t, uint8_t>;
using IterMONOA = CMONOA<uint32_t, uint32_t, uint8_t>;
using IterRGB1_2_4 = CRGB1_2_4<uint32_t, uint32_t, uint8_t>;
using IterRGB8 = CRGB8<uint32_t, uint32_t, uint8_t>;
using IterRGB16 = CRGB16<uint32_t, uint32_t, uint8_t>;
using IterBGR16 = CBGR16<uint32_t, uint32_t, uint8_t>;
using IterRGB24 = CRGB24<uint32_t, uint32_t, uint8_t>;
using IterBGR24 = CBGR24<uint32_t, uint32_t, uint8_t>;
using IterRGB32 = CRGB32<uint32_t, uint32_t, uint8_t>;
using IterBGR32 = CBGR32<uint32_t, uint32_t, uint8_t>;
using IterCMYK_32 = CCMYK_32<uint32_t, uint32_t, uint8_t>;
using IterCMYKA_40 = CCMYKA_40<uint32_t, uint64_t, uint8_t>;
using IterCMYKA_32_8 = CCMYKA_32_8<uint32_t, uint64_t, uint8_t>;
using IterRGB48 = CRGB48<uint32_t, uint64_t, uint8_t>;
using IterBGR48 = CBGR48<uint32_t, uint64_t, uint8_t>;
using IterRGB64 = CRGB64<uint32_t, uint64_t, uint8_t>;
using IterBGR64 = CBGR64<uint32_t, uint64_t, uint8_t>;
using IterMONO16 = CMONO16<uint32_t, uint32_t, uint8_t>;
using IterMONOA32 = CMONOA32<uint32_t, uint32_t, uint8_t>;

// Grey bytes seen as 16-bit channels; no dispatch takes it (grey bytes are read narrowly).
using IterMONOW = CMONO<uint64_t, uint32_t, uint16_t>;
using IterRGB48W = CRGB48<uint64_t, uint64_t, uint16_t>;
using IterBGR48W = CBGR48<uint64_t, uint64_t, uint16_t>;
using IterRGB64W = CRGB64<uint64_t, uint64_t, uint16_t>;
using IterBGR64W = CBGR64<uint64_t, uint64_t, uint16_t>;
using IterMONO16W = CMONO16<uint64_t, uint32_t, uint16_t>;
using IterMONOA32W = CMONOA32<uint64_t, uint32_t, uint16_t>;

} // namespace Kernel
