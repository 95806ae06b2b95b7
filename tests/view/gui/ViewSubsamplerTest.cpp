#include "../ViewTestSupport.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCAutoSave.h"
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
