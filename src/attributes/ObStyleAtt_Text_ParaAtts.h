#pragma once
// The paragraph formatting of an object style (attribute id 200): alignment,
// indents, spacing, drop capitals, lists and tabs, each a component the
// style switches on.
#include "attributes/ObStyleAtt_Text.h"

namespace Story {
class CParaAttsDelta;
}

class ObStyleAtt_Text_ParaAtts : public ObStyleAtt_Text {
    VT_DECLARE_SERIAL(ObStyleAtt_Text_ParaAtts)

public:
    static constexpr uint32_t kId = 200;

    // The values of the text engine (none: all its defaults); no components yet.
    explicit ObStyleAtt_Text_ParaAtts(const Story::CParaAttsDelta* values = nullptr);
    ObStyleAtt_Text_ParaAtts(const ObStyleAtt_Text_ParaAtts& other) = default;
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Text_ParaAtts>(*this); }

    void BuildComponents() override;
    // Any of 202-205, 226-228, 251-253, 276-278, 301-302.
    bool HasIncludedComponent(const ObStyle& style) const override;

    void Serialize(CArchive& ar) override { SerializeWithValues(ar); }
};
