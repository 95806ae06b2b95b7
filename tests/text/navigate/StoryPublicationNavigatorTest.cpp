// Showing places of text in the page view: selecting, zooming, scrolling
// clear of a dialog, overset text and the nearest column.
#include "text/navigate/StoryPublicationNavigator.h"

#include "../../view/ViewTestSupport.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "support/ScopedAppSettings.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "text/RegisterTextClasses.h"
#include "text/StoryRoot.h"

#include <gtest/gtest.h>

using vt::test::ViewDoc;

namespace {

struct Window : IAvoidedWindow {
    CRect GetClientRect() const override { return rect; }
    void MoveAwayFrom(const std::vector<CRect>& rects) override { moves += int(rects.size()); }
    CRect rect;
    int moves = 0;
};

// A page view with one frame of text on the first page.
// The text outlives the document, whose objects (a table's cells) listen to it.
struct TextRoot {
    StoryRoot root{nullptr, nullptr};
};

struct TextPage : TextRoot, ViewDoc {
    TextPage() : ViewDoc(2, 400, 300)
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        doc.SetStoryRoot(&root);
        frame = new Frame;
        frame->InitialiseInRect(CRect(72000, 72000, 172000, 112000));
        doc.GetSpread(0)->GetTopLayer()->AppendChild(frame);
        const StoryRootScope scope(&root);
        frame->GetOrCreateLayout();
        frame->SetText(L"The quick brown fox jumps over the lazy dog. " + std::wstring(200, L'x'));
        frame->ComposeText();
    }
    ~TextPage() { doc.SetStoryRoot(nullptr); }
    Story::CStory& Story() { return *frame->GetStory(0); }
    Frame* frame = nullptr;
};

} // namespace

TEST(StoryPublicationNavigator, ShowingARangeSelectsItsFrameAndZoomsToIt)
{
    TextPage page;
    StoryPublicationNavigator navigator(&page.doc, page.view.get());
    const double zoomBefore = page.view->GetZoom();
    ASSERT_TRUE(navigator.ShowRange(page.Story(), 4, 9));
    EXPECT_EQ(page.view->GetSelection()->GetSingleObject(), page.frame);
    EXPECT_NE(page.view->GetZoom(), zoomBefore) << "zoomed to the text";
    const CRect visible = page.view->GetVisibleRect();
    EXPECT_TRUE(visible.PtInRect(CPoint(73000, 73000))) << "the frame's first line is in view";
    EXPECT_EQ(navigator.GetObjectOfStory(page.Story()), page.frame);
}

TEST(StoryPublicationNavigator, OversetTextCannotBeShownAndIsReportedSo)
{
    TextPage page;
    StoryPublicationNavigator navigator(&page.doc, page.view.get());
    const size_t end = page.Story().GetLength();
    EXPECT_FALSE(navigator.IsRangeOverset(page.Story(), 0, 5));
    EXPECT_TRUE(navigator.IsRangeOverset(page.Story(), 0, end)) << "the x's do not fit the small frame";
    EXPECT_FALSE(navigator.ShowPosition(page.Story(), end));
    EXPECT_EQ(navigator.GetObjectAt(page.Story(), 0), page.frame);
}

TEST(StoryPublicationNavigator, AfterSetupItScrollsOnlyWhenNeededAndKeepsTheTextClearOfTheDialog)
{
    TextPage page;
    StoryPublicationNavigator navigator(&page.doc, page.view.get());
    navigator.Setup(true, nullptr);
    EXPECT_FALSE(navigator.IsZoom());
    const double zoom = page.view->GetZoom();
    // Far away: scrolled, not zoomed, so that the place shows.
    page.view->SetScrollCenter(O2DDblPoint(2000000, 2000000));
    ASSERT_TRUE(navigator.ShowRange(page.Story(), 0, 3));
    EXPECT_EQ(page.view->GetZoom(), zoom);
    EXPECT_TRUE(page.view->GetVisibleRect().PtInRect(CPoint(73000, 73000)));
    // Already in view: nothing moves.
    const O2DDblPoint scroll = page.view->GetScrollPosition();
    ASSERT_TRUE(navigator.ShowRange(page.Story(), 0, 3));
    EXPECT_EQ(page.view->GetScrollPosition().x, scroll.x);
    EXPECT_EQ(page.view->GetScrollPosition().y, scroll.y);

    // A dialog over the text: the view scrolls the text into the part beside it.
    Window dialog;
    dialog.rect = page.view->GetEffectiveClientRect();
    dialog.rect.bottom = dialog.rect.top + 150;
    navigator.Setup(true, &dialog);
    ASSERT_TRUE(navigator.ShowRange(page.Story(), 0, 3));
    const CPoint line = page.view->PaperToClient(CPoint(72000, 72000));
    EXPECT_GE(line.y, dialog.rect.bottom - 20) << "below the dialog";
    EXPECT_EQ(dialog.moves, 0);
    // A dialog covering the whole view is moved instead.
    dialog.rect = page.view->GetEffectiveClientRect();
    page.view->SetScrollCenter(O2DDblPoint(2000000, 2000000));
    ASSERT_TRUE(navigator.ShowRange(page.Story(), 0, 3));
    EXPECT_EQ(dialog.moves, 1);
}

TEST(StoryPublicationNavigator, TheNearestColumnOfShownTextIsFound)
{
    TextPage page;
    StoryPublicationNavigator navigator(&page.doc, page.view.get());
    Story::CColumn* column = page.frame->GetColumn(0);
    EXPECT_EQ(navigator.FindNearestColumn(CPoint(80000, 80000)), column);
    EXPECT_EQ(navigator.FindNearestColumn(CPoint(0, 0)), column) << "the only column is the nearest";
    EXPECT_EQ(navigator.GetTextObjectOfColumn(column), page.frame);
}

TEST(StoryPublicationNavigator, TheNearestColumnPassesOverHiddenLockedAndExcludedText)
{
    TextPage page;
    ScopedAppSettings settings;
    StoryPublicationNavigator navigator(&page.doc, page.view.get());
    // A second frame, far from the point, on the same layer.
    auto* far = new Frame;
    far->InitialiseInRect(CRect(72000, 200000, 172000, 240000));
    page.doc.GetSpread(0)->GetTopLayer()->AppendChild(far);
    {
        const StoryRootScope scope(&page.root);
        far->GetOrCreateLayout();
        far->SetText(L"Far away");
        far->ComposeText();
    }
    const CPoint point(80000, 80000);
    Story::CColumn* near = page.frame->GetColumn(0);
    EXPECT_EQ(navigator.FindNearestColumn(point), near);
    EXPECT_EQ(navigator.FindNearestColumn(point, nullptr, page.frame), far->GetColumn(0)) << "the excluded object";
    EXPECT_EQ(navigator.FindNearestColumn(point, nullptr, nullptr, true), near) << "a frame's text is edited in place";

    LayerInfo& layer = *dynamic_cast<Layer*>(page.frame->GetLayer())->GetInfo();
    layer.SetLocked(true);
    EXPECT_EQ(navigator.FindNearestColumn(point), near) << "locked layers count while every layer is edited";
    SetAppSetting(L"Edit All Layers", false);
    EXPECT_EQ(navigator.FindNearestColumn(point), nullptr);
    layer.SetLocked(false);
    layer.SetVisible(false);
    EXPECT_EQ(navigator.FindNearestColumn(point), nullptr) << "hidden layers never count";
}

TEST(StoryPublicationNavigator, ATableCellIsShownThroughItsTable)
{
    TextPage page;
    RegisterTableObjectClasses();
    auto* table = new TableObject;
    table->InitialiseInRect(CRect(72000, 150000, 272000, 250000));
    page.doc.GetSpread(0)->GetTopLayer()->AppendChild(table);
    {
        const StoryRootScope scope(&page.root);
        ASSERT_TRUE(table->CreateTable(&page.doc, 2, 2));
    }
    table->Recompose();
    Table::CCell* cell = table->GetTable()->GetCell(1, 1);
    ASSERT_NE(cell, nullptr);
    StoryPublicationNavigator navigator(&page.doc, page.view.get());
    EXPECT_EQ(navigator.GetObjectOfCell(*cell), table);
    ASSERT_TRUE(navigator.ShowTableCell(*cell));
    EXPECT_EQ(page.view->GetSelection()->GetSingleObject(), table);
    // Zoomed to the cell: its middle is in the middle of the view.
    const CRect area = page.view->GetTileEngine()->GetObjectToViewTransform(table).Applied(cell->GetBBox());
    const CRect visible = page.view->GetVisibleRect();
    EXPECT_TRUE(visible.PtInRect(area.CenterPoint()));
    EXPECT_LT(visible.Width(), 3 * std::abs(area.Width())) << "zoomed in on the cell, not the page";
}

TEST(StoryPublicationNavigator, ADialogIsMovedOffShownTextAndASelectionIsShown)
{
    TextPage page;
    StoryPublicationNavigator navigator(&page.doc, page.view.get());
    Window dialog;
    EXPECT_TRUE(navigator.MoveWindowAway(dialog, page.Story(), 4, 9));
    EXPECT_EQ(dialog.moves, 1);
    EXPECT_FALSE(navigator.MoveWindowAway(dialog, page.Story(), 0, page.Story().GetLength())) << "overset";
    EXPECT_EQ(dialog.moves, 1);

    // A second frame far off, shown with its selection: selected and zoomed to.
    auto* other = new Frame;
    other->InitialiseInRect(CRect(300000, 300000, 400000, 340000));
    page.doc.GetSpread(0)->GetTopLayer()->AppendChild(other);
    Selection selection(&page.doc);
    selection.Add(other);
    ASSERT_TRUE(navigator.ShowSelection(&selection, nullptr));
    EXPECT_EQ(page.view->GetSelection()->GetSingleObject(), other);
    EXPECT_TRUE(page.view->GetVisibleRect().PtInRect(CPoint(350000, 320000)));
    EXPECT_FALSE(page.view->GetVisibleRect().PtInRect(CPoint(72000, 72000))) << "zoomed in on it";
    ASSERT_TRUE(navigator.ShowSelection(nullptr, page.frame));
    EXPECT_EQ(page.view->GetSelection()->GetSingleObject(), page.frame);
    EXPECT_FALSE(navigator.ShowSelection(nullptr, nullptr));
}
