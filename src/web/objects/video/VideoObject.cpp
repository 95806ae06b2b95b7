#include "web/objects/video/VideoObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "visitors/VisitorObject.h"

VT_IMPLEMENT_SERIAL(VideoObject, DrawObject, VideoObject::kSchema)

void VideoObject::CopyFrom(const DrawObject& source)
{
    DrawObject::CopyFrom(source);
    if (const auto* video = DynamicDowncast<VideoObject>(&source))
        m_videoUrl = video->m_videoUrl;
}

int VideoObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitVideoObject(this) : WALK_STOP;
}

bool VideoObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    const auto* video = DynamicDowncast<VideoObject>(&other);
    return video && m_videoUrl == video->m_videoUrl && DrawObject::IsSameAs(other, flags);
}

bool VideoObject::GetProperties(IClassProperty* bag) const
{
    if (!DrawObject::GetProperties(bag))
        return false;
    PropWriteString(bag, L"VideoUrl", m_videoUrl);
    return true;
}

bool VideoObject::SetProperties(IClassProperty* bag)
{
    const bool read = DrawObject::SetProperties(bag);
    PropReadStringOrEmpty(bag, L"VideoUrl", m_videoUrl);
    return read;
}
