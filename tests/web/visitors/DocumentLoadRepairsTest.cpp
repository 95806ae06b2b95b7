#include "WebSite.h"
#include "attributes/Hyperlink.h"
#include "commands/objects/PictureFrameLayout.h"
#include "document/Layer.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/export/resources/VideoResource.h"
#include "web/objects/video/VideoObject.h"
#include "web/visitors/DocumentLoadRepairs.h"

#include <algorithm>

using namespace vt::test;
using OrvelGDI::BitmapResource;
using OrvelGDI::DocResource;

namespace {

// What an old document leaves for the repairs: a picture of an old record
// still to be fitted, an embedded picture whose data is lost and a video
// naming its file through a video resource.
struct OldDocument : WebSite {
    Kernel::CPtr<BitmapResource> picture = Picture(10);
    Kernel::CPtr<BitmapResource> lost{new BitmapResource(nullptr, true)};
    Kernel::CPtr<DocResource> media{new VideoResource};
    BitmapObject* framed;
    VideoObject* video;

    OldDocument()
    {
        framed = PictureIn(home->GetTopLayer(), L"framed", picture.get());
        O2DPolyCurve frame;
        frame.AddRect(PictureFrameLayout::FrameBox(*framed));
        framed->SetClipArea(frame, true);
        PictureFrameLayout::ZoomImage(*framed, frame.GetBBox(), 0.5);
        PictureFrameLayout::ClearFitFlags(*framed);
        framed->SetStretchToFit(true);
        framed->SetLegacyFit(true);
        lost->SetFileName(L"/tmp/lost.png");
        PictureIn(about->GetTopLayer(), L"lost", lost.get());
        video = Put(about->GetTopLayer(), new VideoObject, L"video");
        media->SetFileName(L"/tmp/clip.mp4");
        Hyperlink link;
        link.SetFile(media.get(), L"media/");
        video->SetHyperlink(&link);
    }
    bool Repaired() const
    {
        return !framed->HasLegacyFit() && !lost->IsEmbedded() && video->GetHyperlink()->GetFileResource() != media.get();
    }
};

} // namespace

// The end of a load repairs what old documents leave; a failed load is not
// touched. The hook is added to the loads once.
TEST(DocumentLoadRepairs, RunAtTheEndOfACompletedLoad)
{
    DocumentLoadRepairs hook;
    auto session = OCClassPropertySession::Create();

    OldDocument failed;
    hook.BeginLoad(failed.doc, *session);
    hook.EndLoad(failed.doc, *session, false);
    EXPECT_TRUE(failed.framed->HasLegacyFit());
    EXPECT_TRUE(failed.lost->IsEmbedded());
    EXPECT_EQ(failed.video->GetHyperlink()->GetFileResource(), failed.media.get());

    OldDocument loaded;
    const CRect frame = PictureFrameLayout::FrameBox(*loaded.framed);
    hook.BeginLoad(loaded.doc, *session);
    hook.EndLoad(loaded.doc, *session, true);
    EXPECT_TRUE(loaded.Repaired());
    EXPECT_EQ(PictureFrameLayout::ImageBox(*loaded.framed), PictureFrameLayout::FrameBox(*loaded.framed))
        << "stretched over its frame again";
    EXPECT_EQ(PictureFrameLayout::FrameBox(*loaded.framed).Width(), frame.Width());

    DocumentLoadRepairs::Install();
    DocumentLoadRepairs::Install();
    const auto& hooks = GetDocumentLoadHooks();
    EXPECT_EQ(std::count_if(hooks.begin(), hooks.end(),
                            [](IDocumentLoadHook* h) { return dynamic_cast<DocumentLoadRepairs*>(h) != nullptr; }),
              1);
}
