#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/ReduceStoryTextEffects.h"
#include "text/TextStoryFactory.h"
#include "text/TransparencyAtt.h"

#include <gtest/gtest.h>

namespace {

using Factory = TextStoryFactory;

const Story::CAtt* AttAt(const Story::CStory& story, size_t pos, int number)
{
    return story.GetGlyphAtts(pos)->GetAtt(number);
}

TEST(ReduceStoryTextEffects, OutlinesTransparencyAndUnsolidColoursBecomeDefaults)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"plain fancy red");
    Story::CGlyphAttsDelta fancy;
    fancy.AddAtt(Factory::kOutlineStyleAtt, new LineStyleAtt(OrvelGDI::CLineStyleSolid(1000)));
    fancy.AddAtt(Factory::kOutlineFillAtt, new ColourAtt(OrvelGDI::COLORREF(0)));
    fancy.AddAtt(Factory::kTransparencyAtt, new TransparencyAtt(OrvelGDI::CTransparencyFlat(128)));
    fancy.AddAtt(Story::GlyphAttNo::kColour,
                 new ColourAtt(OrvelGDI::CFillLinear()));
    fancy.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(2400)));
    ASSERT_TRUE(story->ApplyDelta(6, 11, fancy));
    Story::CGlyphAttsDelta red;
    red.AddAtt(Story::GlyphAttNo::kColour, new ColourAtt(OrvelGDI::COLORREF(0x0000FF)));
    ASSERT_TRUE(story->ApplyDelta(12, 15, red));

    ReduceStoryTextEffects(story.get());
    const auto* outline = dynamic_cast<const LineStyleAtt*>(AttAt(*story, 7, Factory::kOutlineStyleAtt));
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->GetLineStyle().IsNone());
    const auto* transparency = dynamic_cast<const TransparencyAtt*>(AttAt(*story, 7, Factory::kTransparencyAtt));
    ASSERT_NE(transparency, nullptr);
    EXPECT_TRUE(!transparency->GetTransparency() || transparency->GetTransparency()->IsNone());
    const auto* colour = dynamic_cast<const ColourAtt*>(AttAt(*story, 7, Story::GlyphAttNo::kColour));
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->IsEqual(ColourAtt())) << "the default colour";
    EXPECT_TRUE(story->GetGlyphAtts(7)->Has(Story::GlyphAttNo::kSize)) << "other attributes stay";
    EXPECT_EQ(story->GetGlyphAtts(2)->GetAtt(Story::GlyphAttNo::kColour), nullptr) << "plain text untouched";
    EXPECT_EQ(dynamic_cast<const ColourAtt*>(AttAt(*story, 13, Story::GlyphAttNo::kColour))->GetRGB(), 0x0000FFu)
        << "a solid colour stays";
}

TEST(ReduceStoryTextEffects, PlainStoriesAndNoStoryAreLeftAlone)
{
    ReduceStoryTextEffects(nullptr);
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"solid words");
    // The outline new text carries: a style without a fill, which draws nothing.
    Story::CGlyphAttsDelta green;
    green.AddAtt(Story::GlyphAttNo::kColour, new ColourAtt(OrvelGDI::COLORREF(0x00FF00)));
    green.AddAtt(Factory::kOutlineStyleAtt, new LineStyleAtt(OrvelGDI::CLineStyleSolid(1000)));
    green.AddAtt(Factory::kOutlineFillAtt, new ColourAtt(OrvelGDI::CFillNone()));
    ASSERT_TRUE(story->ApplyDelta(0, 5, green));
    ReduceStoryTextEffects(story.get());
    ASSERT_EQ(story->GetGlyphRuns().size(), 2u);
    EXPECT_TRUE(*story->GetGlyphAtts(0) == green);
}

} // namespace
