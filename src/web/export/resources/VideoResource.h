#pragma once
// A video the site plays.

#include "web/export/resources/FileResourceKind.h"

class VideoResource : public FileResourceKind<VideoResource> {
    VT_DECLARE_SERIAL(VideoResource)
public:
    using FileResourceKind::FileResourceKind;
    VideoResource() = default;
    VideoResource(const VideoResource& other) : IPropHandler(other), FileResourceKind(other) {}
    const char* GetRuntimeClassName() const override { return "VideoResource"; }
};
