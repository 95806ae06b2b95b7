#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CWrapShape.h"
#include "text/FrameLayout.h"
#include "text/GlyphFieldObjectInfo.h"
#include "text/GlyphFieldPageNumber.h"
#include "text/GlyphFieldWebPageInfo.h"
#include "text/TextStoryFactory.h"
#include "TestTextFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Chain {
    Story::CRoot root{GetTextStoryFactory(), 72};
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    Kernel::CPtr<FrameLayout> layout = GetTextStoryFactory()->NewFrameLayout();
    TestFrame first{0, 2, 0};
    TestFrame second{300, 2, 1};

    Chain()
    {
        root.Append(story.get());
        story->AppendLayout(layout.get());
        std::wstring text;
        for (int i = 0; i < 30; ++i)
            text += L"words flowing through linked frames ";
        story->SetText(text);
        layout->AppendFrame(&first);
        layout->AppendFrame(&second);
    }
    ~Chain()
    {
        layout->RemoveFrame(&first);
        layout->RemoveFrame(&second);
    }
};

} // namespace

TEST(FrameLayoutTest, TheStoryFlowsThroughTheFramesInChainOrder)
{
    Chain chain;
    FrameLayout& layout = *chain.layout;
    EXPECT_TRUE(layout.Get(FrameLayout::kFrameOption));
    ASSERT_EQ(layout.GetColumnCount(), 4u);
    EXPECT_EQ(layout.GetColumn(0), &chain.first.Column(0));
    EXPECT_EQ(layout.GetColumn(2), &chain.second.Column(0));
    chain.root.FullUpdate();
    EXPECT_GT(chain.second.Column(0).GetStart(), 0u);
    EXPECT_EQ(chain.second.Column(0).GetStart(), chain.first.Column(1).GetEnd());
    EXPECT_EQ(chain.first.log, (std::vector<std::string>{"start 0", "finish 0", "start 1", "finish 1", "composed 0",
                                                          "composed 1"}));
    EXPECT_EQ(layout.GetFrameForColumn(chain.second.Column(1)), &chain.second);
    EXPECT_EQ(layout.FindFrameOfColumn(chain.first.Column(0), 1), -1);
    EXPECT_EQ(layout.GetFrame(2), nullptr);

    // Taking the first frame out and putting it back at the head restores the flow.
    const size_t secondStart = chain.second.Column(0).GetStart();
    layout.RemoveFrame(&chain.first);
    EXPECT_EQ(chain.first.GetFrameLayout(), nullptr);
    chain.root.FastUpdate();
    EXPECT_EQ(chain.second.Column(0).GetStart(), 0u);
    layout.InsertFrame(0, &chain.first);
    EXPECT_EQ(layout.GetColumn(0), &chain.first.Column(0));
    chain.root.FastUpdate();
    EXPECT_EQ(chain.second.Column(0).GetStart(), secondStart);

    chain.first.log.clear();
    chain.second.log.clear();
    layout.Uncompose();
    EXPECT_EQ(chain.first.log, std::vector<std::string>{"uncomposed"});
    EXPECT_EQ(chain.second.log, std::vector<std::string>{"uncomposed"});
}

TEST(FrameLayoutTest, FramesGoInBySavedIndexAndCloneWithTheirStory)
{
    Kernel::CPtr<FrameLayout> layout = GetTextStoryFactory()->NewFrameLayout();
    TestFrame a(0, 1, 0), b(200, 1, 1), c(400, 1, 2);
    for (TestFrame* f : {&c, &a, &b})
        layout->InsertFrameInOrder(f);
    EXPECT_EQ(layout->GetFrame(0), &a);
    EXPECT_EQ(layout->GetFrame(1), &b);
    EXPECT_EQ(layout->GetFrame(2), &c);
    EXPECT_FALSE(layout->IsSingleContinuedFrame());
    for (TestFrame* f : {&a, &b, &c})
        layout->RemoveFrame(f);
    layout->AppendFrame(&a);
    a.continued = 1;
    EXPECT_TRUE(layout->IsSingleContinuedFrame());

    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    root.Append(story.get());
    story->AppendLayout(layout.get());
    story->SetText(L"copied text");
    layout->SetDirection(FrameLayout::kRightToLeft);
    Kernel::CPtr<FrameLayout> copy = layout->CloneWithStory();
    EXPECT_EQ(copy->GetFrameCount(), 0u);
    EXPECT_EQ(copy->GetDirection(), FrameLayout::kRightToLeft);
    EXPECT_TRUE(copy->IsEqual(*layout));
    ASSERT_NE(copy->GetStory(), nullptr);
    EXPECT_NE(copy->GetStory(), story.get());
    EXPECT_EQ(copy->GetStory()->GetText(), L"copied text");
    EXPECT_EQ(root.GetStoryCount(), 2u);
    layout->RemoveFrame(&a);

    // A layout that dies holding a frame tells it.
    {
        Kernel::CPtr<FrameLayout> dying = GetTextStoryFactory()->NewFrameLayout();
        dying->AppendFrame(&b);
    }
    EXPECT_EQ(b.GetFrameLayout(), nullptr);
    EXPECT_EQ(b.log.back(), "layout gone");
}

TEST(FrameLayoutTest, DirectionInPropertiesAndRepairOfAMissingStory)
{
    auto session = OCClassPropertySession::Create();
    Story::CRoot root(GetTextStoryFactory(), 72000);
    session->SetStoryRoot(&root);
    IClassProperty* node = session->GetFork(L"document", true);

    Kernel::CPtr<FrameLayout> source = GetTextStoryFactory()->NewFrameLayout();
    source->SetDirection(FrameLayout::kRightToLeft);
    ASSERT_TRUE(source->GetProperties(node));
    Kernel::CPtr<FrameLayout> read(new FrameLayout);
    read->Set(FrameLayout::kFrameOption, false);
    ASSERT_TRUE(read->SetProperties(node));
    EXPECT_EQ(read->GetDirection(), FrameLayout::kRightToLeft);
    EXPECT_TRUE(read->Get(FrameLayout::kFrameOption));

    // Read without a story: it gets one, in red, and the session a warning.
    ASSERT_NE(read->GetStory(), nullptr);
    EXPECT_EQ(read->GetStory()->GetText(), L"<<< Story not found during load! >>>");
    EXPECT_EQ(read->GetStory()->GetRoot(), &root);
    const auto* colour = dynamic_cast<const Story::CColorAtt*>(
        read->GetStory()->GetGlyphAtts(0)->GetAtt(Story::GlyphAttNo::kColour));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetRGB(), 255u);
    ASSERT_FALSE(session->GetWarnings().empty());

    // A missing direction leaves the value unless defaults are loaded.
    IClassProperty* bare = session->GetFork(L"bare", true);
    read->SetProperties(bare);
    EXPECT_EQ(read->GetDirection(), FrameLayout::kRightToLeft);
    session->SetLoadDefaults(true);
    read->SetProperties(bare);
    EXPECT_EQ(read->GetDirection(), FrameLayout::kLeftToRight);
}

TEST(FrameLayoutTest, WrapShapesConvertBetweenObjectsOfOneSpread)
{
    Chain chain;
    int spread = 0;
    chain.first.spread = chain.second.spread = &spread;
    chain.first.world = O2DLtGeneral(1, 0, 0, 0, 1, 0);
    chain.second.world = O2DLtGeneral(1, 0, 300, 0, 1, 50);  // moved right and down
    Kernel::CPtr<Story::CWrapShape> held(
        new Story::CWrapShape({{{310, 60}, {320, 60}, {320, 70}}}, Story::CWrapShape::kBothSides, 0));
    const Story::CWrapShape& shape = *held;
    FrameLayout& layout = *chain.layout;
    // Within one object: the shape itself.
    EXPECT_EQ(layout.GetConvertedWrapShape(chain.first.Column(0), chain.first.Column(1), shape).get(), &shape);
    auto moved = layout.GetConvertedWrapShape(chain.second.Column(0), chain.first.Column(0), shape);
    ASSERT_NE(moved, nullptr);
    EXPECT_DOUBLE_EQ(moved->GetPolygons()[0][0].x, 10);
    EXPECT_DOUBLE_EQ(moved->GetPolygons()[0][0].y, 10);
    int otherSpread = 0;
    chain.second.spread = &otherSpread;
    EXPECT_EQ(layout.GetConvertedWrapShape(chain.second.Column(0), chain.first.Column(0), shape), nullptr);
}

TEST(FrameLayoutTest, PageFieldsShowThePageOfTheFrameTheyLandIn)
{
    Chain chain;
    chain.first.pageNumber = L"iv";
    chain.second.pageNumber = L"v";
    chain.second.pageInfo[GlyphFieldWebPageInfo::kThisPageTitle] = L"Prices";
    Story::CStory& story = *chain.story;
    std::wstring text;
    for (int i = 0; i < 10; ++i)
        text += L"words flowing ";
    story.SetText(text);
    // A field at the start, one at the end (in the second frame) and page
    // information there too, one the frame cannot tell, and one of an object.
    Kernel::CPtr<GlyphFieldPageNumber> early(new GlyphFieldPageNumber);
    Kernel::CPtr<GlyphFieldPageNumber> late(new GlyphFieldPageNumber);
    Kernel::CPtr<GlyphFieldWebPageInfo> title(new GlyphFieldWebPageInfo(GlyphFieldWebPageInfo::kThisPageTitle));
    Kernel::CPtr<GlyphFieldWebPageInfo> next(new GlyphFieldWebPageInfo(4));
    Kernel::CPtr<GlyphFieldObjectInfo> panel(new GlyphFieldObjectInfo(GlyphFieldObjectInfo::kSliderPanelIndex));
    const size_t end = story.GetLength();
    for (auto* field : std::initializer_list<Story::CGlyphPlaceHolder*>{panel.get(), next.get(), title.get(), late.get()})
        story.InsertPlaceHolder(end, field);
    story.InsertPlaceHolder(0, early.get());
    chain.root.FastUpdate();
    ASSERT_FALSE(chain.layout->IsOverflowing());
    ASSERT_LT(chain.layout->GetColumn(1)->GetEnd(), story.GetLength() - 4) << "the last fields are in the second frame";
    EXPECT_EQ(early->Expand(), L"iv");
    EXPECT_EQ(late->Expand(), L"v");
    EXPECT_EQ(title->Expand(), L"Prices");
    EXPECT_EQ(next->Expand(), L"{Next Page Name}");
    EXPECT_EQ(panel->Expand(), L"{Slider Panel Index}");

    // Renumbered pages show once the text composes again; the unchanged
    // paragraph shapes anew because its field reads differently.
    chain.second.pageNumber = L"12";
    chain.layout->Uncompose();
    chain.root.FastUpdate();
    EXPECT_EQ(late->Expand(), L"12");
    double width = 0;
    for (size_t c = 2; c < 4; ++c)
        for (const Story::CLine& line : chain.layout->GetColumn(c)->GetLines())
            for (const Story::CLineRun& run : line.runs)
                if (run.object.get() == late.get())
                    width += run.width;
    EXPECT_GT(width, 0.0) << "the field shows glyphs";
    // A frame on no page, and a layout that shows descriptions.
    chain.second.pageNumber.clear();
    chain.layout->Uncompose();
    chain.root.FastUpdate();
    EXPECT_EQ(late->Expand(), L"{PageNo}");
    chain.layout->Set(Story::CLayout::kShowFieldDescription, true);
    chain.layout->Uncompose();
    chain.root.FastUpdate();
    EXPECT_EQ(early->Expand(), L"{PageNo}");
}

TEST(FrameLayoutTest, PageAndObjectFieldsKeepTheirKindsWhenStored)
{
    auto session = OCClassPropertySession::Create();
    const std::pair<Kernel::CPtr<GlyphFieldColumnInfo>, Kernel::CPtr<GlyphFieldColumnInfo>> cases[] = {
        {Kernel::CPtr<GlyphFieldColumnInfo>(new GlyphFieldObjectInfo(GlyphFieldObjectInfo::kSliderPanelIndex)),
         Kernel::CPtr<GlyphFieldColumnInfo>(new GlyphFieldObjectInfo)},
        {Kernel::CPtr<GlyphFieldColumnInfo>(new GlyphFieldWebPageInfo(8)),
         Kernel::CPtr<GlyphFieldColumnInfo>(new GlyphFieldWebPageInfo)},
        {Kernel::CPtr<GlyphFieldColumnInfo>(new GlyphFieldWebPageInfo(14)),
         Kernel::CPtr<GlyphFieldColumnInfo>(new GlyphFieldWebPageInfo)},
    };
    int n = 0;
    for (const auto& [written, read] : cases) {
        IClassProperty* node = session->GetFork(L"field" + std::to_wstring(n++), true);
        ASSERT_TRUE(written->WriteProperties(node));
        ASSERT_TRUE(read->ReadProperties(node));
        EXPECT_EQ(read->GetKind(), written->GetKind()) << written->GetStoredClassName();
    }
    // Stored documents name two kinds with a trailing blank.
    IClassProperty* node = session->GetFork(L"stored", true);
    node->AddAttribute(L"Type", CVariant(std::wstring(L"PrevPageDesc ")));
    GlyphFieldWebPageInfo stored;
    ASSERT_TRUE(stored.ReadProperties(node));
    EXPECT_EQ(stored.GetKind(), 13);
    EXPECT_EQ(stored.GetDescription(), L"{Previous Page Description}");
}
