#include "web/objects/video/VideoObject.h"

#include "objects/RegisterObjectClasses.h"
#include "visitors/VisitorObject.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/objects/video/RegisterVideoClasses.h"

#include <gtest/gtest.h>

#include <memory>

TEST(VideoObject, TheAddressIsKeptCopiedComparedAndStored)
{
    RegisterObjectClasses();
    RegisterVideoClasses();
    VideoObject video;
    EXPECT_EQ(video.GetVideoUrl(), L"");
    std::wstring url = L"http://example.com/clip.mp4";
    video.SetVideoUrl(url);
    url.clear(); // the object keeps its own copy
    EXPECT_EQ(video.GetVideoUrl(), L"http://example.com/clip.mp4");

    std::unique_ptr<DrawObject> copy(video.Duplicate());
    auto* copied = DynamicDowncast<VideoObject>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetVideoUrl(), video.GetVideoUrl());
    EXPECT_TRUE(copied->IsSameAs(video, 0));
    copied->SetVideoUrl(L"http://example.com/other.mp4");
    EXPECT_FALSE(copied->IsSameAs(video, 0));
    copied->CopyFrom(video);
    EXPECT_EQ(copied->GetVideoUrl(), video.GetVideoUrl());

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Video");
    ASSERT_TRUE(video.GetProperties(node));
    EXPECT_EQ(node->GetAttributeStr(L"VideoUrl"), L"http://example.com/clip.mp4");
    VideoObject back;
    back.SetVideoUrl(L"stale");
    back.SetProperties(node);
    EXPECT_EQ(back.GetVideoUrl(), L"http://example.com/clip.mp4");

    IClassProperty* empty = session->CreateProperty(L"Empty");
    VideoObject().GetProperties(empty);
    EXPECT_FALSE(empty->HasAttribute(L"VideoUrl"));
}

namespace {
struct VideoProbe : VisitorObject {
    VideoProbe() : VisitorObject(0, true) {}
    int videos = 0;
    int generic = 0;
    int VisitVideoObject(Visited<VideoObject>) override { return ++videos, WALK_CONTINUE; }
    int VisitDrawObject(Visited<DrawObject>) override { return ++generic, WALK_CONTINUE; }
};
} // namespace

TEST(VideoObject, VisitsReachTheVideoSlot)
{
    VideoObject video;
    VideoProbe probe;
    EXPECT_EQ(video.Accept(&probe), WALK_CONTINUE);
    EXPECT_EQ(probe.videos, 1);
    EXPECT_EQ(probe.generic, 0);
    EXPECT_EQ(video.Accept(nullptr), WALK_STOP);
}
