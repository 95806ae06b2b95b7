#pragma once
// Bounded little-endian reads of metafile records (internal to CMetafile's
// players). Every offset and count comes from the file, so each read checks
// the span and a failed one yields zero instead of touching memory beyond it.

#include "platform/geometry/O2DDblPoint.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace OrvelGDI {

struct MetafileReader {
    std::string_view data;
    mutable bool bad = false;

    template <class T>
    T At(size_t offset) const
    {
        T v{};
        if (offset > data.size() || data.size() - offset < sizeof(T)) {
            bad = true;
            return v;
        }
        std::memcpy(&v, data.data() + offset, sizeof(T));
        return v;
    }
    uint32_t U32(size_t o) const { return At<uint32_t>(o); }
    int32_t I32(size_t o) const { return At<int32_t>(o); }
    uint16_t U16(size_t o) const { return At<uint16_t>(o); }
    int16_t I16(size_t o) const { return At<int16_t>(o); }
    uint8_t U8(size_t o) const { return At<uint8_t>(o); }
    float F32(size_t o) const { return At<float>(o); }
    // True when `count` items of `each` bytes start at `offset` inside the span.
    bool Fits(size_t offset, uint64_t count, size_t each) const
    {
        return offset <= data.size() && count <= (data.size() - offset) / each;
    }
    // The bytes [offset, offset + length), or empty when they do not fit.
    std::string_view Bytes(size_t offset, uint64_t length) const
    {
        return Fits(offset, length, 1) ? data.substr(offset, size_t(length)) : std::string_view();
    }

    // The bytes from `offset` to the end (empty past it).
    std::string_view From(size_t offset) const
    {
        return offset < data.size() ? data.substr(offset) : std::string_view();
    }

    // `count` points at `offset`, 32-bit or 16-bit pairs; empty when they do not fit.
    std::vector<O2DDblPoint> Points(size_t offset, uint64_t count, bool small) const
    {
        const size_t each = small ? 4 : 8;
        if (!Fits(offset, count, each))
            return {};
        std::vector<O2DDblPoint> out(static_cast<size_t>(count));
        for (size_t i = 0; i < out.size(); ++i) {
            const size_t o = offset + i * each;
            out[i] = small ? O2DDblPoint(I16(o), I16(o + 2)) : O2DDblPoint(I32(o), I32(o + 4));
        }
        return out;
    }
};

} // namespace OrvelGDI
