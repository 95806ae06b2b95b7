#include "objects/DrawObjectStyleKey.h"

#include "platform/classlib/CArchive.h"

#include <algorithm>

bool DrawObjectStyleKey::IsNull() const
{
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

void DrawObjectStyleKey::Serialize(CArchive& ar)
{
    for (uint8_t& b : bytes) {
        if (ar.IsStoring())
            ar << b;
        else
            ar >> b;
    }
}

void DrawObjectStyleKey::SerializeFromDWORD(CArchive& ar)
{
    uint32_t word = 0;
    if (ar.IsStoring()) {
        for (int i = 0; i < 4; ++i)
            word |= uint32_t(bytes[i]) << (8 * i);
        ar << word;
        return;
    }
    ar >> word;
    bytes.fill(0);
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(word >> (8 * i));
}
