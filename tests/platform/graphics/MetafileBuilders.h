#pragma once
// Small metafiles built record by record for the player's tests, and a
// player onto a 100 x 50 white picture where each of the metafiles' 1000 x 500
// frame units becomes a tenth of a pixel.

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CMetafile.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    std::string Bytes() const
    {
        std::string out;
        const uint32_t header[22] = {1, 88, 0, 0, 999, 499, 0, 0, 10000, 5000, 0x464D4520, 0x10000, 0, 0, 0, 0, 0, 0,
                                     1000, 500, 100, 50};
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

// A classic metafile with a placeable header framing 0..1000 x 0..500.
class WmfBuilder {
public:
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
        for (uint16_t v : {0, 0, 0, 1000, 500, 1440, 0, 0, 0})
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

} // namespace vt::test
