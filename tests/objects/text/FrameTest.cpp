// Columns, chains, wrap shapes and undo of text frames.
#include "TextObjectTestSupport.h"

#include "objects/ObjectPosition.h"
#include "objects/WrapStyles.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/CurveFrame.h"
#include "objects/text/Frame.h"
#include "objects/text/ShapedFrame.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CColumn.h"
#include "platform/story/CStory.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "text/ColourAtt.h"
#include "text/FrameLayout.h"
#include "text/GlyphFieldPageNumber.h"
#include "text/GlyphFieldWebPageInfo.h"
#include "attributes/WebPageProperties.h"
#include "document/DocModelMultiple.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/Layer.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteProperties.h"
#include "../../document/DocumentFileSupport.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "text/LineStyleAtt.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

CRect Area(const Frame& frame, int column)
{
    return frame.GetColumn(column)->GetArea();
}

// Every composed line of the frame's columns, with its column.
template <class F>
void ForEachLine(Frame& frame, F f)
{
    frame.ComposeText();
    for (int c = 0; c < frame.GetColumnCount(); ++c)
        for (const Story::CLine& line : frame.GetColumn(c)->GetLines())
            f(*frame.GetColumn(c), line);
}

} // namespace

TEST(Frame, ColumnsShareTheWidthLessGapsAndMarginsInEitherDirection)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    Frame frame;
    frame.InitialiseInRect(CRect(0, 0, 100000, 50000));
    frame.SetColumnCount(2);
    frame.SetColumnGap(14173);
    EXPECT_EQ(Area(frame, 0), CRect(0, 0, 42913, 50000));
    EXPECT_EQ(Area(frame, 1), CRect(42913 + 14173, 0, 42913 + 14173 + 42913, 50000));

    frame.SetLeftMargin(1000);
    frame.SetRightMargin(3000);
    EXPECT_EQ(Area(frame, 0).left, 1000);
    EXPECT_EQ(Area(frame, 1).right, 1000 + 2 * 40913 + 14173);

    // Right to left: the first column at the right end.
    frame.GetOrCreateLayout()->SetDirection(FrameLayout::kRightToLeft);
    frame.LayoutColumns();
    EXPECT_EQ(Area(frame, 0).right, 100000 - 3000);
    EXPECT_LT(Area(frame, 1).right, Area(frame, 0).left);

    // A mirrored frame lays its columns over the mirrored span.
    Frame mirrored;
    mirrored.SetSize(CSize(-100000, 50000));
    mirrored.SetColumnCount(2);
    mirrored.SetColumnGap(14173);
    EXPECT_EQ(Area(mirrored, 0), CRect(-100000, 0, -100000 + 42913, 50000));

    // Fewer than one column is one column.
    frame.SetColumnCount(0);
    EXPECT_EQ(frame.GetColumnCount(), 1);
}

TEST(Frame, TextFlowsFromTheFirstFrameIntoTheNextAndBack)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto first = MakeFrame(CRect(0, 0, 60000, 30000), Filler(300), 2);
    Frame second;
    second.InitialiseInRect(CRect(0, 40000, 60000, 100000));
    ASSERT_TRUE(first->LinkTo(&second));
    EXPECT_EQ(second.GetStory(0), first->GetStory(0));
    first->ComposeText();
    const Story::CColumn& last = *first->GetLastColumn();
    ASSERT_GT(last.GetEnd(), 0u);
    EXPECT_EQ(second.GetFirstColumn()->GetStart(), last.GetEnd());
    EXPECT_TRUE(second.HasText());
    EXPECT_FALSE(first->IsSameAs(second, 0));

    // Unlinked, the second frame shows nothing and the first keeps its text.
    second.LeaveLayout();
    EXPECT_EQ(second.GetStory(0), nullptr);
    EXPECT_FALSE(second.HasText());
    EXPECT_EQ(first->GetText(), Filler(300));
    // Linking into a frame of the same chain is refused.
    Frame third;
    third.InitialiseInRect(CRect(0, 0, 10000, 10000));
    ASSERT_TRUE(first->LinkTo(&third));
    EXPECT_FALSE(first->LinkTo(&third));
}

// Reading a frame from an archive takes out the text effects frames do not
// keep; writing leaves the frame's own story as it is.
TEST(Frame, AnArchivedFrameComesBackWithoutOutlinedText)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto frame = MakeFrame(CRect(0, 0, 40000, 20000), L"outlined words");
    Story::CGlyphAttsDelta outline;
    outline.AddAtt(TextStoryFactory::kOutlineStyleAtt, new LineStyleAtt(OrvelGDI::CLineStyleSolid(500)));
    outline.AddAtt(TextStoryFactory::kOutlineFillAtt, new ColourAtt(OrvelGDI::COLORREF(0xFF0000)));
    ASSERT_TRUE(frame->GetStory(0)->ApplyDelta(0, 8, outline));
    const auto outlineOf = [](const Frame& f) {
        return dynamic_cast<const LineStyleAtt*>(
            f.GetStory(0)->GetGlyphAtts(2)->GetAtt(TextStoryFactory::kOutlineStyleAtt));
    };
    std::unique_ptr<CObject> read = ReadArchivedObject(ArchiveBytes(*frame));
    auto* back = dynamic_cast<Frame*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetText(), L"outlined words");
    ASSERT_NE(outlineOf(*back), nullptr);
    EXPECT_TRUE(outlineOf(*back)->GetLineStyle().IsNone());
    ASSERT_NE(outlineOf(*frame), nullptr);
    EXPECT_FALSE(outlineOf(*frame)->GetLineStyle().IsNone()) << "writing never reduces";
}

TEST(Frame, AChainComesBackInItsOrderFromTheArchiveAndTheProperties)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto a = MakeFrame(CRect(0, 0, 40000, 20000), Filler(200));
    Frame b, c;
    b.InitialiseInRect(CRect(0, 0, 40000, 20000));
    c.InitialiseInRect(CRect(0, 0, 40000, 20000));
    a->LinkTo(&b);
    b.LinkTo(&c);

    // One archive, the frames written in another order than the chain's.
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        for (const Frame* f : {&c, a.get(), &b})
            ar.WriteObject(f);
        ar.Close();
    }
    CMemFile loaded(stored.Detach());
    CArchive ar(&loaded, CArchive::load);
    std::unique_ptr<Frame> rc(static_cast<Frame*>(ar.ReadNewObject()));
    std::unique_ptr<Frame> ra(static_cast<Frame*>(ar.ReadNewObject()));
    std::unique_ptr<Frame> rb(static_cast<Frame*>(ar.ReadNewObject()));
    ASSERT_TRUE(ra && rb && rc);
    EXPECT_EQ(ra->GetChainIndex(), 0);
    EXPECT_EQ(rb->GetChainIndex(), 1);
    EXPECT_EQ(rc->GetChainIndex(), 2);
    EXPECT_EQ(ra->GetStory(0), rc->GetStory(0));
    EXPECT_EQ(ra->GetText(), Filler(200));

    // One property session: the story is written once and shared by reference.
    auto session = OCClassPropertySession::Create();
    IClassProperty* main = session->GetFork(L"Main", true);
    a->GetProperties(main->AddProperty(L"A"));
    c.GetProperties(main->AddProperty(L"C"));
    b.GetProperties(main->AddProperty(L"B"));
    const std::string xml = MainForkXml(*session);
    std::wstring error;
    ASSERT_FALSE(xml.empty());
    auto reading = OCClassPropertySession::Create();
    ASSERT_TRUE(XMLLoadFork(*reading, L"Main", xml, error));
    reading->GenerateObjectMap();
    IClassProperty* read = reading->GetFork(L"Main", false);
    ASSERT_NE(read, nullptr);
    Frame pa, pb, pc;
    pa.SetProperties(read->GetChild(L"A"));
    pc.SetProperties(read->GetChild(L"C"));
    pb.SetProperties(read->GetChild(L"B"));
    EXPECT_EQ(pa.GetChainIndex(), 0);
    EXPECT_EQ(pb.GetChainIndex(), 1);
    EXPECT_EQ(pc.GetChainIndex(), 2);
    EXPECT_EQ(pa.GetNextFrame(), &pb);
    EXPECT_EQ(pb.GetStory(0), pa.GetStory(0));
    EXPECT_EQ(pc.GetText(), Filler(200));
}

TEST(Frame, ResizingKeepsGapAndMarginsAndScalesTheColumns)
{
    RegisterTextObjectTestClasses();
    Frame frame;
    frame.InitialiseInRect(CRect(0, 0, 100000, 50000));
    frame.SetColumnCount(2);
    frame.SetColumnGap(10000);
    frame.ApplyScale(O2DLtScale(2, 0.5));
    EXPECT_EQ(frame.GetObjectSize(), CSize(200000, 25000));
    EXPECT_EQ(Area(frame, 0), CRect(0, 0, 95000, 25000));
    EXPECT_EQ(Area(frame, 1).left, 95000 + 10000);
    EXPECT_EQ(frame.GetColumnGap(), 10000);
    // Never lower than 10000 units.
    frame.ApplyScale(O2DLtScale(1, 0.01));
    EXPECT_EQ(frame.GetObjectSize().cy, Frame::kMinimumHeight);

    // Undo puts the columns, gap and margins back.
    std::unique_ptr<ObjectPosition> before = frame.CreatePosition(true);
    frame.SetColumnCount(3);
    frame.SetColumnGap(2000);
    before->Apply(true);
    EXPECT_EQ(frame.GetColumnCount(), 2);
    EXPECT_EQ(frame.GetColumnGap(), 10000);
    EXPECT_EQ(Area(frame, 1).left, 95000 + 10000);
    EXPECT_EQ(frame.GetLeftMargin(), 0);
}

TEST(Frame, TextWrapsAroundAnObjectAndStaysInsideItsShape)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto frame = MakeFrame(CRect(0, 0, 100000, 100000), Filler(400));
    QuickShape block;
    block.InitialiseInRect(CRect(30000, 30000, 70000, 60000));
    block.SetWrapSettings(CRect(0, 0, 0, 0), Story::WRAP_TIGHT, Story::WRAP_SIDE_ALL);
    block.UpdateWrapOutline();
    ASSERT_TRUE(frame->AddWrapShapeFor(block));
    int beside = 0;
    ForEachLine(*frame, [&](const Story::CColumn&, const Story::CLine& line) {
        if (line.bottom <= 30000 || line.top >= 60000)
            return;
        for (const Story::CLineRun& run : line.runs) {
            const bool clear = run.left + run.width <= 30000 + 1 || run.left >= 70000 - 1;
            EXPECT_TRUE(clear) << "a run at " << run.left << " crosses the shape";
            beside += clear;
        }
    });
    EXPECT_GT(beside, 0) << "text flows on both sides";

    // A curve frame keeps every line inside its ellipse.
    CurveFrame curve;
    curve.InitialiseInRect(CRect(0, 0, 10000, 10000));
    curve.GetOrCreateLayout();
    curve.SetText(Filler(200));
    O2DPolyCurve ellipse;
    ellipse.AddEllipse(CRect(1000, 2000, 81000, 62000));
    curve.SetCurve(&ellipse, false);
    EXPECT_EQ(curve.GetCurve().GetBBox(), CRect(0, 0, 80000, 60000));
    EXPECT_EQ(curve.GetObjectSize(), CSize(80000, 60000));
    curve.SetCurve(&ellipse, false);
    EXPECT_EQ(curve.GetWrapShapes().size(), 1u) << "set twice, one shape";
    int lines = 0;
    ForEachLine(curve, [&](const Story::CColumn&, const Story::CLine& line) {
        ++lines;
        // The ellipse's half-width at the line's top and bottom, whichever is narrower.
        const double dy = std::max(std::abs(line.top - 30000), std::abs(line.bottom - 30000));
        const double half = 40000 * std::sqrt(std::max(0.0, 1 - (dy / 30000) * (dy / 30000)));
        for (const Story::CLineRun& run : line.runs) {
            EXPECT_GE(run.left, 40000 - half - 300);
            EXPECT_LE(run.left + run.width, 40000 + half + 300);
        }
    });
    EXPECT_GT(lines, 3);

    // A shaped frame without a shape is a plain rectangle; type 0 gets its corner.
    ShapedFrame shaped;
    shaped.InitialiseInRect(CRect(0, 0, 40000, 20000));
    EXPECT_TRUE(shaped.GetWrapShapes().empty());
    shaped.SetShape(0);
    ASSERT_GT(shaped.GetParamCount(), 0);
    EXPECT_EQ(shaped.GetParam(0).value, 50);
    EXPECT_FALSE(shaped.IsPlainRectangle());
    EXPECT_EQ(shaped.GetWrapShapes().size(), 1u);
}

TEST(Frame, AnHtmlFrameIsNeverMirrored)
{
    RegisterTextObjectTestClasses();
    Frame frame;
    frame.InitialiseInRect(CRect(0, 0, 40000, 20000));
    frame.SetHtmlFrame(true);
    frame.Transform(O2DLtScale(-1, 1));
    EXPECT_GT(frame.GetObjectSize().cx, 0);
    EXPECT_EQ(frame.GetBrushTransparency(), nullptr);
}

TEST(Frame, DefaultsGoThroughTheSettingsUnderTheFrameOrHtmlKeys)
{
    RegisterTextObjectTestClasses();
    OCAttributesMgr settings;
    Frame source;
    source.InitialiseInRect(CRect(0, 0, 100000, 60000));
    source.SetColumnCount(3);
    source.SetColumnGap(5000);
    source.SetLeftMargin(2000);
    source.SetVAlignType(2);
    source.SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00)));
    source.StoreDefaultAttributes(settings);
    EXPECT_EQ(settings.GetInt(L"DefaultFrameNumColumns", 0), 3);

    Frame made;
    made.InitialiseInRect(CRect(0, 0, 100000, 60000));
    made.ApplyDefaultAttributes(settings);
    EXPECT_EQ(made.GetColumnCount(), 3);
    EXPECT_EQ(made.GetColumnGap(), 5000);
    EXPECT_EQ(made.GetLeftMargin(), 2000);
    EXPECT_EQ(made.GetVAlignType(), 2);
    ASSERT_NE(made.GetBrushFill(), nullptr);
    EXPECT_TRUE(*made.GetBrushFill() == *source.GetBrushFill());

    // An HTML frame reads only its own keys and always has one column.
    Frame html;
    html.InitialiseInRect(CRect(0, 0, 100000, 60000));
    html.SetHtmlFrame(true);
    html.ApplyDefaultAttributes(settings);
    EXPECT_EQ(html.GetColumnCount(), 1);
    EXPECT_FALSE(html.GetBrushFill() && *html.GetBrushFill() == *source.GetBrushFill());
    // A damaged count never asks for more columns than a frame can show.
    settings.Set(L"DefaultFrameNumColumns", 1 << 30);
    made.ApplyDefaultAttributes(settings);
    EXPECT_LE(made.GetColumnCount(), 1000);
}

TEST(Frame, PositionsAnswerTheirCaretLineColumnOrBox)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto frame = MakeFrame(CRect(0, 0, 100000, 60000), L"First line of text\nSecond", 2);
    frame->ComposeText();
    const Story::CColumn& column = *frame->GetColumn(0);
    ASSERT_GE(column.GetLines().size(), 2u);
    const Story::CLine& second = column.GetLines()[1];
    const CRect caret = frame->GetPositionRect(0, 0, second.start + 1);
    EXPECT_EQ(caret.Width(), 1);
    EXPECT_EQ(caret.top, int32_t(std::lround(second.top)));
    EXPECT_GT(caret.left, int32_t(second.left));
    const CRect line = frame->GetPositionRect(1, 0, second.start);
    EXPECT_EQ(line.top, int32_t(std::floor(second.top)));
    EXPECT_EQ(frame->GetPositionRect(2, 1), frame->GetColumn(1)->GetArea());
    // Past the text, and kind 3, the frame's own box.
    EXPECT_EQ(frame->GetPositionRect(0, 0, 10000), CRect(0, 0, 100000, 60000));
    EXPECT_EQ(frame->GetPositionRect(3), CRect(0, 0, 100000, 60000));
}

TEST(Frame, ContinuedNotesSitAtTheTopOrBelowTheLastLineOfTheirParent)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto parent = MakeFrame(CRect(0, 0, 100000, 80000), Filler(40), 2);
    auto* on = MakeFrame(CRect(0, 0, 30000, 30000), L"Continued on page 2").release();
    on->SetContinuedFrameType(Frame::kContinuedOn);
    parent->AppendChild(on);
    auto* from = MakeFrame(CRect(0, 0, 30000, 30000), L"Continued from page 1").release();
    from->SetContinuedFrameType(Frame::kContinuedFrom);
    parent->AppendChild(from);
    parent->UncomposeText();
    parent->ComposeText();

    const Story::CColumn& last = *parent->GetLastColumn();
    const double lastBottom = last.GetLines().empty() ? last.GetArea().top : last.GetLines().back().bottom;
    EXPECT_EQ(on->GetTransform(), O2DLtGeneral(O2DLtTranslate(last.GetArea().left, int32_t(std::ceil(lastBottom)))));
    const CRect& first = parent->GetFirstColumn()->GetArea();
    EXPECT_EQ(from->GetTransform(), O2DLtGeneral(O2DLtTranslate(first.left, first.top)));
    // As tall as its text, and at least as wide as its first line.
    on->ComposeText();
    const auto& lines = on->GetFirstColumn()->GetLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(on->GetObjectSize().cy, int32_t(std::ceil(lines.back().bottom - lines.front().top)));
    EXPECT_GE(on->GetObjectSize().cx, int32_t(lines.front().runs.front().width));
}

TEST(Frame, PageFieldsShowTheNumberAndInformationOfTheFramesPage)
{
    RegisterDocumentClasses();
    RegisterSiteTreeClasses();
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    KendrelDoc doc;
    doc.SetQuiet(true);
    vt::test::BuildSite(doc, 2, 0);
    ASSERT_NE(WebSiteProperties::Ensure(doc), nullptr);
    Spread* spread = doc.GetSpread(1);
    ASSERT_NE(spread, nullptr);
    auto* frame = MakeFrame(CRect(0, 0, 100000, 40000), L"Page ").release();
    Kernel::CPtr<GlyphFieldPageNumber> number(new GlyphFieldPageNumber);
    Kernel::CPtr<GlyphFieldWebPageInfo> title(new GlyphFieldWebPageInfo(GlyphFieldWebPageInfo::kThisPageTitle));
    Kernel::CPtr<GlyphFieldWebPageInfo> previous(new GlyphFieldWebPageInfo(3));
    Kernel::CPtr<GlyphFieldWebPageInfo> next(new GlyphFieldWebPageInfo(4));
    Story::CStory& story = *frame->GetTextLayout(0)->GetStory();
    for (Story::CGlyphPlaceHolder* field : std::initializer_list<Story::CGlyphPlaceHolder*>{
             number.get(), title.get(), previous.get(), next.get()})
        story.InsertPlaceHolder(story.GetLength(), field);
    auto compose = [&] {
        frame->GetTextLayout(0)->Uncompose();
        frame->ComposeText();
    };

    // Off the page there is nothing to tell.
    compose();
    EXPECT_EQ(number->Expand(), L"{PageNo}");
    spread->GetTopLayer()->AppendChild(frame);
    WebSiteDocPage* page = SitePages::GetWebPageOfSpread(doc, spread);
    ASSERT_NE(page, nullptr);
    page->SetTitle(L"Prices");
    SitePages::GetWebPageOfSpread(doc, doc.GetSpread(0))->SetTitle(L"Home");
    compose();
    EXPECT_EQ(number->Expand(), L"2");
    EXPECT_EQ(title->Expand(), L"Prices") << "without a title of its own the page's name";
    EXPECT_EQ(previous->Expand(), L"Home");
    EXPECT_EQ(next->Expand(), L"{Next Page Name}") << "a page with no next page";
    page->GetPageProperties()->SetUseTitle(true);
    page->GetPageProperties()->SetTitleText(L"Our prices");
    compose();
    EXPECT_EQ(title->Expand(), L"Our prices");
}

// Objects anchored in a frame's text are placed against the frame, its
// page's margins and its page, all in the frame's own space.
TEST(Frame, GivesItsPagesAreasInTheSpaceOfItsColumns)
{
    RegisterDocumentClasses();
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    KendrelDoc doc;
    doc.SetQuiet(true);
    auto owned = std::make_unique<DocModelMultiple>();
    DocModelMultiple* model = owned.get();
    doc.SetDocModel(std::move(owned));
    model->AssignPageSize(PageSize(L"Test", 600000, 800000));
    model->CreateDefaultPages();
    auto* frame = MakeFrame(CRect(50000, 60000, 250000, 160000), L"Text").release();
    Story::CLayout::PageAreas areas;
    EXPECT_FALSE(frame->GetPageAreas(areas)) << "on no page yet";
    Spread* spread = doc.GetSpread(0);
    ASSERT_NE(spread, nullptr);
    spread->GetTopLayer()->AppendChild(frame);
    ASSERT_TRUE(frame->GetPageAreas(areas));
    EXPECT_EQ(areas.frame, CRect(0, 0, 200000, 100000));
    const CRect page = spread->GetPageOfObject(frame)->GetRect();
    EXPECT_EQ(areas.page, CRect(page.left - 50000, page.top - 60000, page.right - 50000, page.bottom - 60000));
    EXPECT_GE(areas.pageMargin.left, areas.page.left);
    EXPECT_LE(areas.pageMargin.right, areas.page.right);
    EXPECT_FALSE(areas.leftPage) << "single pages have no left-hand page";
    // The layout of its chain answers with the frame's areas.
    Story::CLayout::PageAreas fromLayout;
    ASSERT_TRUE(frame->GetFrameLayout()->GetPageAreas(*frame->GetColumn(0), fromLayout));
    EXPECT_EQ(fromLayout.page, areas.page);
}
