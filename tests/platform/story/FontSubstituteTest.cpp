#include "ComposeSupport.h"

#include "platform/story/AttNumbers.h"
#include "platform/common/font/OCFontMap.h"
#include "platform/common/OCStringConv.h"
#include "platform/story/CFont.h"
#include "platform/story/CFontCatalog.h"
#include "platform/story/FontSubstitute.h"

using story_test::Flow;

namespace {

const std::wstring kMissing = L"Vt Nowhere Grotesk";

OCFontMap MapOf(const std::wstring& face, std::vector<std::wstring> substitutes)
{
    OCMappedFonts mapping;
    mapping.fullFace = face;
    for (std::wstring& name : substitutes)
        mapping.substitutes.push_back({std::move(name), 0});
    OCFontMap map;
    map.SetMapping(std::move(mapping));
    return map;
}

} // namespace

TEST(FontSubstitute, AMissingFaceTakesItsFirstPresentSubstitute)
{
    using Story::FontChoice;
    struct Case {
        const char* what;
        OCFontMap map;
        std::wstring family;
        bool bold;
        FontChoice expected;
    };
    const Case cases[] = {
        {"missing face, bare name", MapOf(kMissing, {L"DejaVu Serif"}), kMissing, false, {L"DejaVu Serif", false, false}},
        {"first substitute missing too", MapOf(kMissing, {L"Vt Also Absent", L"DejaVu Serif Bold Italic"}), kMissing,
         false, {L"DejaVu Serif", true, true}},
        {"bold use named as the font list names it", MapOf(kMissing + L" Semibold", {L"DejaVu Serif"}), kMissing, true,
         {L"DejaVu Serif", true, false}},
        {"present face keeps itself", MapOf(L"DejaVu Sans", {L"DejaVu Serif"}), L"DejaVu Sans", false,
         {L"DejaVu Sans", false, false}},
        {"unmapped missing face", MapOf(L"Other", {L"DejaVu Serif"}), kMissing, false, {kMissing, false, false}},
        {"no substitute present", MapOf(kMissing, {L"Vt Also Absent"}), kMissing, false, {kMissing, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Story::SubstituteFont(&c.map, c.family, c.bold, false, false), c.expected) << c.what;
    EXPECT_EQ(Story::SubstituteFont(nullptr, kMissing, false, false, false), (FontChoice{kMissing, false, false}));
}

TEST(FontSubstitute, TextInAMissingFaceIsShapedInItsSubstituteAndFollowsTheMap)
{
    const Story::CFont* serif = Story::CFontCatalog::Shared().Get(L"DejaVu Serif", false, false);
    ASSERT_NE(serif, nullptr);
    Flow flow(L"Substituted text");
    Kernel::CPtr<OCFontMap> map(new OCFontMap(MapOf(kMissing, {L"DejaVu Serif"})));
    flow.root.SetFontMap(map);
    flow.SetGlyph(0, flow.story->GetLength(), Story::GlyphAttNo::kFontName, CVariant(kMissing));
    flow.Compose();
    ASSERT_FALSE(flow.Lines().empty());
    ASSERT_FALSE(flow.Lines()[0].runs.empty());
    EXPECT_EQ(flow.Lines()[0].runs[0].font->GetPath(), serif->GetPath());

    // Without the substitute the same text is shaped anew in the stand-in.
    map->RemoveMapping(kMissing);
    flow.layout->Invalidate();
    flow.Compose();
    ASSERT_FALSE(flow.Lines()[0].runs.empty());
    EXPECT_NE(flow.Lines()[0].runs[0].font->GetPath(), serif->GetPath());
}
