#pragma once
// The character formatting of an object style (attribute id 101): font
// face, height, bold, italic, underline, colour and the rest, each a
// component the style switches on.
#include "attributes/ObStyleAtt_Text.h"

namespace Story {
class CGlyphAttsDelta;
}

class ObStyleAtt_Text_GlyphAtts : public ObStyleAtt_Text {
    VT_DECLARE_SERIAL(ObStyleAtt_Text_GlyphAtts)

public:
    static constexpr uint32_t kId = 101;

    // The values of the text engine (none: all its defaults); no components yet.
    explicit ObStyleAtt_Text_GlyphAtts(const Story::CGlyphAttsDelta* values = nullptr);
    ObStyleAtt_Text_GlyphAtts(const ObStyleAtt_Text_GlyphAtts& other) = default;
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Text_GlyphAtts>(*this); }

    void BuildComponents() override;
    // Any of 102 to 129, or 2, 3, 4 or 51.
    bool HasIncludedComponent(const ObStyle& style) const override;

    void Serialize(CArchive& ar) override { SerializeWithValues(ar); }
};
