#pragma once
// A change of paragraph attributes.

#include "platform/story/CAttsDelta.h"

namespace Story {

class CParaAttsDelta : public CAttsDelta {
    VT_DECLARE_SERIAL(CParaAttsDelta)
public:
    CParaAttsDelta() = default;
    CParaAttsDelta(const CParaAttsDelta& other) = default;
    CParaAttsDelta& operator=(const CParaAttsDelta& other) = default;

    // The change that applies a paragraph style by name.
    static Kernel::CPtr<CParaAttsDelta> ApplyStyle(const std::wstring& styleName);
};

} // namespace Story
