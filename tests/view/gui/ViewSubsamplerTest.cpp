#include "../ViewTestSupport.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "document/Spread.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCAutoSave.h"
#include "platform/graphics/CScreenRC.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "view/gui/KendrelViewWindow.h"
#include "view/gui/ViewSubsampler.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

using vt::test::ViewDoc;

// The toolkit runs through the environment KendrelViewWindowTest.cpp adds.

namespace {

// Installs the views' factory for one test.
struct InstalledSubsampler {
    InstalledSubsampler() { ViewSubsampler::Install(); }
    ~InstalledSubsampler() { KendrelDoc::SetSubsamplerFactory(nullptr); }
};

BitmapObject* PictureOnPage(KendrelDoc& doc)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(256, 128, 24));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    auto* picture = new BitmapObject(resource.get());
    doc.GetSpread(0)->GetTopLayer()->AppendChild(picture);
    return picture;
}

int LevelOf(const BitmapObject& picture)
{
    return picture.GetBitmapResource()->GetSubSamplingIndex();
}

int Pauses(KendrelDoc& doc)
{
    return doc.GetAutoSave() ? doc.GetAutoSave()->GetPauseCount() : 0;
}

// Until the worker is done and the window has handled what it posted.
void Settle(KendrelDoc& doc)
{
    for (int i = 0; i < 400 && (!doc.IsSubsampleIdle() || Pauses(doc) > 0); ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

} // namespace

TEST(ViewSubsampler, AShownDocumentsPicturesSwitchLevelOnAWorkerThatStopsWithItsWindow)
{
    InstalledSubsampler installed;
    ViewDoc d;
    ASSERT_NE(d.doc.GetAutoSave(), nullptr);
    BitmapObject* picture = PictureOnPage(d.doc);

    // Shown nowhere: nothing to report to, so nothing is queued.
    d.doc.QueueBitmapSubsample(picture, 1);
    auto* own = dynamic_cast<ViewSubsampler*>(d.doc.GetSubsampler());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetWindow(), nullptr);
    EXPECT_EQ(LevelOf(*picture), 0);
    EXPECT_EQ(Pauses(d.doc), 0);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "document", wxDefaultPosition, wxSize(400, 300));
    KendrelViewWindow* first = KendrelViewWindow::Create(frame, d.doc);
    KendrelViewWindow* second = KendrelViewWindow::Create(frame, d.doc);
    frame->Show();
    d.doc.QueueBitmapSubsample(picture, 1);
    EXPECT_EQ(own->GetWindow(), first);
    Settle(d.doc);
    EXPECT_EQ(LevelOf(*picture), 1);
    EXPECT_EQ(Pauses(d.doc), 0) << "the window handed the resume back";

    // The window goes with a job under way: saving is not left paused.
    d.doc.QueueBitmapSubsample(picture, 2);
    delete first;
    EXPECT_EQ(own->GetWindow(), nullptr);
    EXPECT_TRUE(d.doc.IsSubsampleIdle());
    EXPECT_EQ(Pauses(d.doc), 0);

    // The document's other window takes the next job.
    d.doc.QueueBitmapSubsample(picture, 3);
    EXPECT_EQ(own->GetWindow(), second);
    Settle(d.doc);
    EXPECT_EQ(LevelOf(*picture), 3);
    EXPECT_EQ(Pauses(d.doc), 0);
    delete frame;
    EXPECT_EQ(own->GetWindow(), nullptr);
}

namespace {

// A tool that reports a drag under way.
struct DraggingTool : vt::test::RecordingTool {
    bool IsDragging() const override { return true; }
};

BitmapObject* LargePictureOnPage(KendrelDoc& doc, int coarseLevel)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(1024, 1024, 24));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    auto* picture = new BitmapObject(resource.get());
    // About 160 pixels across when the view shows its whole spread.
    picture->SetSize(CSize(400000, 400000));
    doc.GetSpread(0)->GetTopLayer()->AppendChild(picture);
    EXPECT_TRUE(resource->SetSubSamplingIndex(coarseLevel));
    return picture;
}

bool Covers(const std::vector<CRect>& regions, const CRect& area)
{
    for (const CRect& r : regions)
        if (r.left <= area.left && r.top <= area.top && r.right >= area.right && r.bottom >= area.bottom)
            return true;
    return false;
}

// A shown frame, gone before the document it shows.
struct ShownFrame {
    ShownFrame() : frame(new wxFrame(nullptr, wxID_ANY, "document", wxDefaultPosition, wxSize(400, 300))) {}
    ~ShownFrame() { delete frame; }
    wxFrame* frame;
};

void WaitForWorker(KendrelDoc& doc)
{
    for (int i = 0; i < 400 && !doc.IsSubsampleIdle(); ++i)
        wxMilliSleep(5);
}

} // namespace

TEST(ViewSubsampler, ThePageViewPaintsAtOnceAndRepaintsAPictureWhenItsFinerLevelArrives)
{
    InstalledSubsampler installed;
    ViewDoc d;
    constexpr int kCoarse = 6;
    BitmapObject* picture = LargePictureOnPage(d.doc, kCoarse);
    ShownFrame shown;
    KendrelViewWindow* window = KendrelViewWindow::Create(shown.frame, d.doc);
    shown.frame->Show();
    Settle(d.doc);
    KendrelView& view = window->GetView();
    // The toolkit may have painted already: start again from the coarse
    // level, and paint by hand so that the worker's message waits for the pump.
    ASSERT_TRUE(picture->GetBitmapResource()->SetSubSamplingIndex(kCoarse));
    view.InvalidateAll(false);
    view.OnDraw(CRect(0, 0, view.GetClientWidth(), view.GetClientHeight()));
    WaitForWorker(d.doc);
    const int level = LevelOf(*picture);
    EXPECT_LT(level, kCoarse) << "a finer level was loaded off the GUI thread";

    // The worker's message reaches the view: the picture's area is drawn again.
    view.GetBackBuffer()->RemoveInvalidRegions();
    window->PumpMessages();
    const CRect bounds = picture->GetTotalTransform().Applied(picture->GetVisibleBBox()).Normalized();
    const CRect onPaper =
        view.GetTileEngine()->GetSpreadToViewTransform(d.doc.GetSpread(0)).Applied(bounds).Normalized();
    const CPoint a = view.PaperToClient(onPaper.TopLeft()), b = view.PaperToClient(onPaper.BottomRight());
    CRect client = CRect(a.x, a.y, b.x, b.y).Normalized();
    client.IntersectRect(client, CRect(0, 0, view.GetClientWidth(), view.GetClientHeight()));
    ASSERT_FALSE(client.IsRectEmpty());
    EXPECT_TRUE(Covers(view.GetBackBuffer()->GetInvalidRegions(), client));

    // At that level the next paint queues nothing more.
    view.OnDraw(CRect(0, 0, view.GetClientWidth(), view.GetClientHeight()));
    EXPECT_TRUE(d.doc.IsSubsampleIdle());
    EXPECT_EQ(LevelOf(*picture), level);
    Settle(d.doc);
}

TEST(ViewSubsampler, DuringADragOnlyThePictureHeadingTheSelectionLoadsAFinerLevel)
{
    InstalledSubsampler installed;
    ViewDoc d;
    BitmapObject* first = LargePictureOnPage(d.doc, 6);
    BitmapObject* second = LargePictureOnPage(d.doc, 6);
    ShownFrame shown;
    KendrelViewWindow* window = KendrelViewWindow::Create(shown.frame, d.doc);
    KendrelView& view = window->GetView();
    DraggingTool dragging;
    view.SetCurrentTool(&dragging);
    view.SelectObject(second, true);
    view.SelectObject(first, false);
    EXPECT_EQ(view.GetSelection()->IndexOf(second), 0);
    shown.frame->Show();

    // Painting during the drag asks for finer levels of both.
    view.InvalidateAll(false);
    view.OnDraw(CRect(0, 0, view.GetClientWidth(), view.GetClientHeight()));
    Settle(d.doc);
    EXPECT_EQ(LevelOf(*first), 6) << "held back while the drag goes on";
    EXPECT_LT(LevelOf(*second), 6);
}
