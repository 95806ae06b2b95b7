// Opening a document runs the repairs of older documents: a video that
// names its file through a video resource opens with a plain file resource.
#include "SaveAndReopen.h"
#include "attributes/Hyperlink.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/VideoResource.h"
#include "web/objects/video/VideoObject.h"

#include <gtest/gtest.h>

namespace {

VideoObject* FirstVideo(Tree* parent)
{
    for (Tree* t = parent->GetFirstChild(); t; t = t->GetNextSibling()) {
        if (auto* video = dynamic_cast<VideoObject*>(t))
            return video;
        if (VideoObject* below = FirstVideo(t))
            return below;
    }
    return nullptr;
}

TEST(DocumentLoadRepairs, OpeningADocumentMakesMediaFilesPlainFileResources)
{
    vt::test::TempDir dir;
    KendrelDoc back;
    vt::test::SaveAndReopen(dir / "site.vtp", [](KendrelDoc& doc) {
        auto* video = new VideoObject;
        doc.GetSpread(0)->GetTopLayer()->AppendChild(video);
        Kernel::CPtr<OrvelGDI::DocResource> media(new VideoResource);
        media->SetFileName(L"/tmp/clip.mp4");
        Hyperlink link;
        link.SetFile(media.get(), L"media/");
        video->SetHyperlink(&link);
    }, back);
    if (HasFatalFailure())
        return;
    VideoObject* video = FirstVideo(back.GetSpread(0));
    ASSERT_NE(video, nullptr);
    ASSERT_NE(video->GetHyperlink(), nullptr);
    const OrvelGDI::DocResource* file = video->GetHyperlink()->GetFileResource();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetRuntimeClass(), FileResource::GetThisClass());
    EXPECT_EQ(file->GetFileName(), L"/tmp/clip.mp4");
}

} // namespace
