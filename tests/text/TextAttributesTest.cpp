#include "text/CStoryProxy.h"
#include "text/ColourAtt.h"
#include "text/LineAtt.h"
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
#include "platform/story/CNoteAtts.h"
#include "platform/story/CRoot.h"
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
    // Every new story shares the same attribute objects.
    EXPECT_EQ(GetTextStoryFactory()->NewStory()->GetGlyphAtts(0)->GetAtt(TextStoryFactory::kOutlineStyleAtt), outline);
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

    ColourAtt changed{OrvelGDI::CFillNone()};
    EXPECT_EQ(changed.SetRGB(OrvelGDI::MakeRGB(255, 0, 0)), 0u);  // a fill without a colour reads as black
    EXPECT_TRUE(changed.IsEqual(*red));
    EXPECT_EQ(changed.GetColour().GetColourName(), L"");
    EXPECT_EQ(changed.SetRGB(0), OrvelGDI::MakeRGB(255, 0, 0));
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
        Kernel::CPtr<Story::CAtt>(new LineAtt),
        Kernel::CPtr<Story::CAtt>(new LineAtt(dashed, nullptr, -5, 7, LineAtt::Text, 300, 400)),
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
    EXPECT_FALSE(atts[6]->IsEqual(*atts[7]));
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

TEST_F(TextAttributesTest, NoteSettingsCarryAOneInchSeparator)
{
    for (int type : {0, 1, 7}) {
        Kernel::CPtr<Story::CNoteAtts> notes = GetTextStoryFactory()->NewNoteAtts(type);
        EXPECT_EQ(notes->GetNoteType(), type);
        const auto* line = As<LineAtt>(notes->GetInitialLine());
        ASSERT_NE(line, nullptr) << type;
        EXPECT_NE(dynamic_cast<const OrvelGDI::CLineStyleSolid*>(&line->GetLineStyle()), nullptr);
        EXPECT_EQ(line->GetLineStyle().GetWidth(), 500);
        EXPECT_TRUE(line->GetLineStyle().IsInternalEnds());
        const auto* fill = dynamic_cast<const OrvelGDI::CFillSolid*>(line->GetFill());
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->GetColour().GetRGB(), 0u);
        EXPECT_EQ(fill->GetColour().GetColourName(), L"");
        EXPECT_EQ(line->GetLength(), 72000);
        EXPECT_EQ(line->GetIndentType(), LineAtt::Column);
        EXPECT_EQ(line->GetExtent(), 500);
    }
    EXPECT_EQ(Story::CFactory().NewNoteAtts(1)->GetInitialLine(), nullptr);
}

TEST_F(TextAttributesTest, SwitchingARuleOnGivesItALine)
{
    struct Case {
        double width;  // 0: no line style
        bool enable;
        double expectWidth;  // 0: still none
        int extent;          // with gap 20 and gap to next 30
    };
    const Case cases[] = {
        {0, true, LineAtt::kEnabledWidth, 150},
        {300, true, 300, 350},
        {0, false, 0, 0},
        {300, false, 300, 0},
    };
    for (const Case& c : cases) {
        const OrvelGDI::CLineStyleNone none;
        const OrvelGDI::CLineStyleSolid solid(c.width);
        LineAtt line(c.width ? static_cast<const OrvelGDI::CLineStyle&>(solid) : none, nullptr, 0, 0,
                     LineAtt::Indent, 20, 30);
        line.SetEnabled(c.enable);
        EXPECT_EQ(line.GetLineStyle().IsNone(), c.expectWidth == 0) << c.width << c.enable;
        EXPECT_EQ(line.GetLineStyle().GetWidth(), c.expectWidth) << c.width << c.enable;
        EXPECT_EQ(line.GetExtent(), c.extent) << c.width << c.enable;
    }
}

TEST_F(TextAttributesTest, RuleRecordsAndPropertyDefaults)
{
    // A version 2 record ends after length and enabled.
    OrvelGDI::CLineStyleSolid solid(200);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 2;
        OCFF::SerializeSchema(ar, schema);
        ar << static_cast<const CObject*>(&solid) << static_cast<const CObject*>(nullptr);
        ar << int32_t(10) << int32_t(11) << int32_t(12) << int32_t(13) << false;
        ar.Close();
    }
    LineAtt read;
    read.SetGapToNext(99);
    Load(read, file.Detach());
    EXPECT_EQ(read.GetIndentType(), LineAtt::Column);
    EXPECT_EQ(read.GetGapToNext(), 0);
    EXPECT_EQ(read.GetGap(), 12);
    EXPECT_EQ(read.GetLength(), 13);
    EXPECT_FALSE(read.IsEnabled());
    EXPECT_EQ(read.GetFill(), nullptr);
    EXPECT_TRUE(read.GetLineStyle() == solid);

    // Indent type "Column" and other defaults are written only when asked.
    EXPECT_EQ(LineAtt().GetIndentType(), LineAtt::Indent);
    for (bool all : {false, true}) {
        auto session = OCClassPropertySession::Create();
        session->SetSaveDefaults(all);
        IClassProperty* node = session->GetFork(L"document", true);
        ASSERT_TRUE(read.GetProperties(node));
        EXPECT_EQ(node->HasAttribute(L"indentType"), all);
        EXPECT_EQ(node->HasAttribute(L"GapToNext"), all);
        EXPECT_TRUE(node->HasAttribute(L"enabled"));
        EXPECT_TRUE(node->HasAttribute(L"gap"));
    }
    // Reading with defaults fills what is missing; an unknown name counts as missing.
    auto session = OCClassPropertySession::Create();
    session->SetLoadDefaults(true);
    IClassProperty* node = session->GetFork(L"document", true);
    node->AddAttribute(L"indentType", CVariant(std::wstring(L"Sideways")));
    LineAtt line(solid, nullptr, 1, 2, LineAtt::Text, 3, 4);
    line.SetEnabled(false);
    ASSERT_TRUE(line.SetProperties(node));
    EXPECT_TRUE(line.IsEqual(LineAtt(solid, nullptr, 0, 0, LineAtt::Column, 0, 0)));
}

// What an asset or a document does with its root: build it with the
// process-wide factory, fill it, store it and read it back.
TEST_F(TextAttributesTest, ARootBuiltWithTheFactoryKeepsTheProgramsAttributes)
{
    Story::CRoot root(GetTextStoryFactory(), 72000);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    story->SetText(L"Caption\nSecond line");
    Story::CGlyphAttsDelta red;
    red.AddAtt(1, GetTextStoryFactory()->NewColorAtt(OrvelGDI::MakeRGB(200, 0, 0)).get());
    story->ApplyDelta(0, 7, red);
    root.Append(story.get());

    Story::CRoot archived(GetTextStoryFactory(), 72000);
    Load(archived, Store(root));
    Story::CRoot bagged(GetTextStoryFactory(), 72000);
    PropertyRoundTrip(root, bagged);
    for (const Story::CRoot* read : {&archived, &bagged}) {
        ASSERT_EQ(read->GetStoryCount(), 1u);
        const Story::CStory& back = *read->GetStory(0);
        EXPECT_TRUE(back.IsEqual(*story));
        EXPECT_NE(dynamic_cast<const CStoryProxy*>(&back), nullptr);  // made by the factory
        const auto* colour = As<ColourAtt>(back.GetGlyphAtts(3)->GetAtt(1));
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->GetRGB(), OrvelGDI::MakeRGB(200, 0, 0));
        EXPECT_NE(As<TransparencyAtt>(back.GetGlyphAtts(9)->GetAtt(TextStoryFactory::kTransparencyAtt)), nullptr);
    }
}

} // namespace
