#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "text/TransparencyAtt.h"

#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/story/CStory.h"

#include "../platform/story/StoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace story_test;
using OrvelGDI::CRGBColour;

class TextAttributesTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (OrvelGDI::RegisterGraphicsClasses(), RegisterTextClasses(), true);
        (void)once;
    }
};

template <class T>
const T* As(const Story::CAtt* att)
{
    return dynamic_cast<const T*>(att);
}

TEST_F(TextAttributesTest, NewTextHasNoTransparencyAndNoVisibleOutline)
{
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    story->InsertText(0, L"typed");
    Kernel::CPtr<const Story::CGlyphAttsDelta> atts = story->GetGlyphAtts(2);

    const auto* transparency = As<TransparencyAtt>(atts->GetAtt(TextStoryFactory::kTransparencyAtt));
    ASSERT_NE(transparency, nullptr);
    EXPECT_TRUE(transparency->GetTransparency()->IsNone());
    const auto* outline = As<LineStyleAtt>(atts->GetAtt(TextStoryFactory::kOutlineStyleAtt));
    ASSERT_NE(outline, nullptr);
    EXPECT_NE(dynamic_cast<const OrvelGDI::CLineStyleSolid*>(&outline->GetLineStyle()), nullptr);
    EXPECT_EQ(outline->GetLineStyle().GetWidth(), TextStoryFactory::kDefaultOutlineWidth);
    const auto* outlineFill = As<ColourAtt>(atts->GetAtt(TextStoryFactory::kOutlineFillAtt));
    ASSERT_NE(outlineFill, nullptr);
    EXPECT_TRUE(outlineFill->GetFill()->IsNone());
    EXPECT_EQ(outlineFill->GetRGB(), 0u);  // a fill without a colour reads as black
    EXPECT_EQ(atts->GetValues().size(), 0u);
}

TEST_F(TextAttributesTest, ColourAttributesOfTheFactory)
{
    TextStoryFactory& factory = *GetTextStoryFactory();
    Kernel::CPtr<Story::CAtt> none = factory.NewColorAtt(TextStoryFactory::kNoColour);
    Kernel::CPtr<Story::CAtt> byDefault = factory.NewColorAtt();
    Kernel::CPtr<Story::CAtt> black = factory.NewColorAtt(0);
    Kernel::CPtr<Story::CAtt> red = factory.NewColorAtt(OrvelGDI::MakeRGB(255, 0, 0));
    EXPECT_TRUE(none->IsEqual(*byDefault));
    EXPECT_EQ(As<ColourAtt>(byDefault.get())->GetColour().GetColourName(), L"Black");
    EXPECT_EQ(As<ColourAtt>(black.get())->GetColour().GetColourName(), L"");
    EXPECT_EQ(As<ColourAtt>(black.get())->GetRGB(), 0u);
    EXPECT_EQ(As<ColourAtt>(red.get())->GetRGB(), OrvelGDI::MakeRGB(255, 0, 0));
    EXPECT_FALSE(red->IsEqual(*black));
    EXPECT_FALSE(red->IsEqual(TransparencyAtt()));
}

TEST_F(TextAttributesTest, AttributesRoundTripInBothForms)
{
    OrvelGDI::CLineStyleDashed dashed;
    dashed.SetWidth(250);
    const Kernel::CPtr<Story::CAtt> atts[] = {
        Kernel::CPtr<Story::CAtt>(new ColourAtt(OrvelGDI::MakeRGB(10, 20, 30))),
        Kernel::CPtr<Story::CAtt>(new ColourAtt(OrvelGDI::CFillNone())),
        Kernel::CPtr<Story::CAtt>(new LineStyleAtt(dashed)),
        Kernel::CPtr<Story::CAtt>(new LineStyleAtt),
        Kernel::CPtr<Story::CAtt>(new TransparencyAtt(OrvelGDI::CTransparencyFlat(128))),
        Kernel::CPtr<Story::CAtt>(new TransparencyAtt),
    };
    for (const auto& att : atts) {
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(1, att.get());
        Story::CGlyphAttsDelta archived;
        Load(archived, Store(delta));
        EXPECT_EQ(archived, delta) << att->GetRuntimeClassName();
        Story::CGlyphAttsDelta bagged;
        PropertyRoundTrip(delta, bagged);
        EXPECT_EQ(bagged, delta) << att->GetRuntimeClassName();
    }
    // Different transparencies differ, though they hash alike.
    EXPECT_FALSE(atts[4]->IsEqual(*atts[5]));
    EXPECT_EQ(atts[4]->GetHash(), atts[5]->GetHash());
    EXPECT_FALSE(atts[2]->IsEqual(*atts[3]));
}

TEST_F(TextAttributesTest, OlderColourRecordsAndBrokenFills)
{
    // A version 0 colour record holds the colour itself.
    CRGBColour green(OrvelGDI::MakeRGB(0, 128, 0), L"Leaf");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 0;
        OCFF::SerializeSchema(ar, schema);
        ar << static_cast<const CObject*>(&green);
        ar.Close();
    }
    ColourAtt read;
    Load(read, file.Detach());
    ASSERT_NE(dynamic_cast<const OrvelGDI::CFillSolid*>(read.GetFill()), nullptr);
    EXPECT_EQ(read.GetRGB(), OrvelGDI::MakeRGB(0, 128, 0));
    EXPECT_TRUE(read.IsEqual(ColourAtt(green)));

    // A bitmap fill whose picture is gone reads as no fill, with one warning.
    ColourAtt broken{OrvelGDI::CFillBitmap()};
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true);
    ASSERT_TRUE(broken.GetProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* root = in->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root, xml));
    ColourAtt reread(OrvelGDI::MakeRGB(1, 2, 3));
    ASSERT_TRUE(reread.SetProperties(root));
    EXPECT_TRUE(reread.GetFill()->IsNone());
    ASSERT_EQ(in->GetWarnings().size(), 1u);
    EXPECT_EQ(in->GetWarnings()[0], L"One or more bitmap fills were missing or broken.");

    // With no fill stored, the colour reads as none; a transparency as none.
    auto empty = OCClassPropertySession::Create();
    IClassProperty* blank = empty->GetFork(L"document", true);
    ASSERT_TRUE(reread.SetProperties(blank));
    EXPECT_TRUE(reread.GetFill()->IsNone());
    TransparencyAtt transparency{OrvelGDI::CTransparencyFlat(50)};
    ASSERT_TRUE(transparency.SetProperties(blank));
    EXPECT_TRUE(transparency.IsEqual(TransparencyAtt()));
    EXPECT_TRUE(empty->GetWarnings().empty());
}

} // namespace
