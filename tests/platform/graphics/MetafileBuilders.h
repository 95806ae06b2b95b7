#pragma once
// Small metafiles built record by record for the player's tests, and a
// player onto a 100 x 50 white picture where each of the metafiles' 1000 x 500
// frame units becomes a tenth of a pixel.

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CMetafile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace vt::test {

// An enhanced metafile: a header for a 100 x 50 mm frame on a device of 10
// pixels per millimetre, the records given, then the end.
class EmfBuilder {
public:
    void Record(uint32_t type, std::initializer_list<uint32_t> words) { RecordWords(type, words); }
    void RecordWords(uint32_t type, const std::vector<uint32_t>& words)
    {
        Put(type);
        Put(uint32_t(8 + 4 * words.size()));
        for (uint32_t w : words)
            Put(w);
    }
    // The device is `pixelsPerMm` across each millimetre of the frame.
    std::string Bytes(uint32_t pixelsPerMm = 10) const
    {
        std::string out;
        const uint32_t w = 100 * pixelsPerMm, h = 50 * pixelsPerMm;
        const uint32_t header[22] = {1, 88, 0, 0, w - 1, h - 1, 0, 0, 10000, 5000, 0x464D4520,
                                     0x10000, 0, 0, 0, 0, 0, 0, w, h, 100, 50};
        out.append(reinterpret_cast<const char*>(header), sizeof header);
        out += m_body;
        const uint32_t eof[5] = {14, 20, 0, 0, 20};
        out.append(reinterpret_cast<const char*>(eof), sizeof eof);
        return out;
    }

private:
    void Put(uint32_t w) { m_body.append(reinterpret_cast<const char*>(&w), 4); }
    std::string m_body;
};

// A classic metafile with a placeable header framing 0..1000 x 0..500 (at
// 1440 units an inch unless told).
class WmfBuilder {
public:
    explicit WmfBuilder(uint16_t unitsPerInch = 1440) : m_unitsPerInch(unitsPerInch) {}
    // A record of 16-bit parameter words.
    void Record(uint16_t function, const std::vector<uint16_t>& words)
    {
        Put32(uint32_t(3 + words.size()));
        Put16(function);
        for (uint16_t w : words)
            Put16(w);
    }
    std::string Bytes() const
    {
        WmfBuilder head;
        head.Put32(0x9AC6CDD7);
        for (uint16_t v : {uint16_t(0), uint16_t(0), uint16_t(0), uint16_t(1000), uint16_t(500), m_unitsPerInch,
                           uint16_t(0), uint16_t(0), uint16_t(0)})
            head.Put16(v);
        for (uint16_t v : {1, 9, 0x300, 0, 0, 1, 0, 0, 0})
            head.Put16(v);
        std::string out = head.m_body + m_body;
        const uint16_t eof[3] = {3, 0, 0};
        out.append(reinterpret_cast<const char*>(eof), sizeof eof);
        return out;
    }

private:
    void Put16(uint16_t w) { m_body.append(reinterpret_cast<const char*>(&w), 2); }
    void Put32(uint32_t w) { m_body.append(reinterpret_cast<const char*>(&w), 4); }
    uint16_t m_unitsPerInch;
    std::string m_body;
};

// Two 16-bit values in one 32-bit word, the first low.
inline uint32_t Pt16(int16_t x, int16_t y)
{
    return uint32_t(uint16_t(x)) | uint32_t(uint16_t(y)) << 16;
}

inline std::unique_ptr<OrvelGDI::CAlphaBitmapRC> PlayMetafile(const OrvelGDI::CMetafile& metafile)
{
    auto rc = std::make_unique<OrvelGDI::CAlphaBitmapRC>(100, 50);
    rc->SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc->Clear(0xFFFFFFFF);
    EXPECT_TRUE(rc->DrawMetafile(metafile, 0, 0, 100000, 50000));
    return rc;
}

inline constexpr uint32_t kRedRef = 0x0000FF, kBlueRef = 0xFF0000, kGreenRef = 0x00FF00;
inline constexpr uint32_t kOne = 0x3F800000; // 1.0 as a float's bits
inline constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000, kYellow = 0xFFFFFF00, kCyan = 0xFF00FFFF;

struct Probe {
    int x, y;
    uint32_t argb;
};

// Each channel within a few steps: magnified pictures are smoothed between their pixels.
inline bool Near(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

inline void ExpectPixels(const std::string& bytes, const std::vector<Probe>& probes, const std::string& what)
{
    OrvelGDI::CMetafile metafile;
    ASSERT_TRUE(metafile.Load(bytes)) << what;
    auto rc = PlayMetafile(metafile);
    for (const Probe& p : probes)
        EXPECT_PRED2(Near, rc->GetPixel(p.x, p.y), p.argb) << what << " at " << p.x << "," << p.y;
    EXPECT_EQ(rc->GetPushDepth(), 0u) << what << ": the picture's clip was left on the context";
}

// A solid brush in the slot, selected, and no pen.
inline void SelectSolid(EmfBuilder& emf, uint32_t slot, uint32_t colour)
{
    emf.Record(39, {slot, 0, colour, 0});
    emf.Record(37, {slot});
    emf.Record(37, {0x80000008});
}

// Region data of rectangles (left, top, right, bottom each).
inline std::vector<uint32_t> RegionData(const std::vector<std::vector<int32_t>>& rects)
{
    std::vector<uint32_t> out = {32, 1, uint32_t(rects.size()), uint32_t(rects.size() * 16), 0, 0, 0, 0};
    for (const auto& r : rects)
        out.insert(out.end(), r.begin(), r.end());
    return out;
}

inline std::vector<uint32_t> Concat(std::vector<uint32_t> a, const std::vector<uint32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bitmap header and bits of a 24-bit picture `width` x `height` of the
// given colours (rows from the bottom, left to right, as colour values).
inline std::vector<uint32_t> Dib24(int width, int height, const std::vector<uint32_t>& colours)
{
    const int rowBytes = (width * 3 + 3) & ~3;
    std::string bits(size_t(rowBytes) * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colours[size_t(y * width + x)];
            char* px = &bits[size_t(y * rowBytes + x * 3)];
            px[0] = char(c >> 16), px[1] = char(c >> 8), px[2] = char(c);
        }
    std::vector<uint32_t> out = {40, uint32_t(width), uint32_t(height), 1 | 24 << 16, 0, uint32_t(bits.size()), 0, 0, 0, 0};
    for (size_t i = 0; i < bits.size(); i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; ++k)
            w |= uint32_t(uint8_t(bits[i + k])) << (8 * k);
        out.push_back(w);
    }
    return out;
}

// The same for a 32-bit picture: each pixel's blue, green, red and fourth bytes as one word.
inline std::vector<uint32_t> Dib32(int width, int height, const std::vector<uint32_t>& pixels)
{
    std::vector<uint32_t> out = {40, uint32_t(width), uint32_t(height), 1 | 32 << 16, 0, uint32_t(pixels.size() * 4), 0, 0, 0, 0};
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}



} // namespace vt::test
