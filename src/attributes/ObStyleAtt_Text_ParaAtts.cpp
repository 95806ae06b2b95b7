#include "attributes/ObStyleAtt_Text_ParaAtts.h"

#include "attributes/ObStyle.h"
#include "platform/story/CParaAttsDelta.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Text_ParaAtts, ObStyleAtt_Text, VERSIONABLE_SCHEMA | 10)

namespace {

// In display order; only the alignment is not an advanced property.
constexpr uint32_t kParaComponents[] = {202, 203, 204, 205, 276, 277, 278, 251, 252, 253, 226, 227, 228, 301, 302};
// The ids of the paragraph properties, as ranges.
constexpr std::pair<uint32_t, uint32_t> kParaRanges[] = {{202, 205}, {226, 228}, {251, 253}, {276, 278}, {301, 302}};

} // namespace

ObStyleAtt_Text_ParaAtts::ObStyleAtt_Text_ParaAtts(const Story::CParaAttsDelta* values)
    : ObStyleAtt_Text(kId, std::make_unique<Story::CParaAttsDelta>(), L"ParaAtts")
{
    if (values)
        *GetStoredValues() = *values;
}

void ObStyleAtt_Text_ParaAtts::BuildComponents()
{
    for (uint32_t id : kParaComponents)
        if (!FindComponent(id))
            AddComponent(std::make_unique<ObStyleAtt_TextComponent_ParaAtts>(id, this, id != 202));
}

bool ObStyleAtt_Text_ParaAtts::HasIncludedComponent(const ObStyle& style) const
{
    for (const auto& [first, last] : kParaRanges)
        for (uint32_t id = first; id <= last; ++id)
            if (style.GetAttBools().Contains(id))
                return true;
    return false;
}
