#pragma once
// A page object that places a media file or a media address on a page. This
// is its least form: the address of a video given by URL ("VideoUrl"), kept,
// copied, compared and stored with the object. The media file itself is the
// object's hyperlink; display, playback and export are not built yet.
#include "objects/DrawObject.h"

#include <string>

class VideoObject : public DrawObject {
    VT_DECLARE_SERIAL(VideoObject)

public:
    static constexpr uint32_t kSchema = VERSIONABLE_SCHEMA | 10;

    VideoObject() = default;
    VideoObject(const VideoObject& other) : DrawObject(other), m_videoUrl(other.m_videoUrl) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<VideoObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    CSize GetNaturalSize() const override { return {1000, 1000}; }
    int Accept(VisitorObject* visitor) override;

    std::wstring GetVideoUrl() const { return m_videoUrl; }
    void SetVideoUrl(std::wstring url) { m_videoUrl = std::move(url); }

    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

private:
    std::wstring m_videoUrl;
};
