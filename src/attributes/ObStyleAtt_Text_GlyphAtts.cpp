#include "attributes/ObStyleAtt_Text_GlyphAtts.h"

#include "attributes/ObStyle.h"
#include "platform/story/CGlyphAttsDelta.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Text_GlyphAtts, ObStyleAtt_Text, VERSIONABLE_SCHEMA | 10)

namespace {

struct GlyphComponent {
    uint32_t id;
    bool advanced;
};
// In display order; 115 to 121 have no rows but are kept for old styles.
constexpr GlyphComponent kGlyphComponents[] = {
    {102, false}, {127, false}, {129, false}, {107, false}, {108, false}, {109, false}, {110, false},
    {111, false}, {128, false}, {112, true},  {114, true},  {113, true},  {115, true},  {116, true},
    {117, true},  {118, true},  {119, true},  {120, true},  {121, true},  {122, true},  {123, true},
    {124, true},  {125, true},  {2, true},    {3, true},    {4, true},    {51, true},
};

} // namespace

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts(const Story::CGlyphAttsDelta* values)
    : ObStyleAtt_Text(kId, std::make_unique<Story::CGlyphAttsDelta>(), L"GlyphAtts")
{
    if (values)
        *GetStoredValues() = *values;
}

void ObStyleAtt_Text_GlyphAtts::BuildComponents()
{
    for (const GlyphComponent& c : kGlyphComponents)
        if (!FindComponent(c.id))
            AddComponent(std::make_unique<ObStyleAtt_TextComponent_GlyphAtts>(c.id, this, c.advanced));
}

bool ObStyleAtt_Text_GlyphAtts::HasIncludedComponent(const ObStyle& style) const
{
    const ObStyleAttBools& flags = style.GetAttBools();
    for (uint32_t id = 102; id <= 129; ++id)
        if (flags.Contains(id))
            return true;
    return flags.Contains(2) || flags.Contains(3) || flags.Contains(4) || flags.Contains(51);
}
