#pragma once
// One picture of a page background: the image, how it repeats, whether it
// scrolls with the page, where it is anchored (or its own offsets), an
// optional colour mapping and the picture's export settings. Gives the CSS
// values the export writes for it.
#include "platform/classlib/CObject.h"
#include "platform/common/OCUnit.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <filesystem>
#include <memory>
#include <string>

class KendrelDoc;
class WebExportInfo;
namespace OrvelGDI {
class CColourMapper;
} // namespace OrvelGDI

class WebBackgroundImageInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebBackgroundImageInfo)

public:
    enum Repeat : int32_t { kRepeatNone, kRepeatX, kRepeatY, kRepeatXY };
    enum Attachment : int32_t { kScroll, kFixed };
    enum Position : int32_t {
        kTopLeft, kTopCentre, kTopRight, kCentreLeft, kCentreCentre, kCentreRight,
        kBottomLeft, kBottomCentre, kBottomRight, kCustom
    };
    // Offsets of the custom position are measured in this unit type (pixels) in CSS.
    static constexpr int kPixelUnit = 4;

    WebBackgroundImageInfo();
    // Shares the image; clones the export settings and the mapper.
    WebBackgroundImageInfo(const WebBackgroundImageInfo& other);
    WebBackgroundImageInfo& operator=(const WebBackgroundImageInfo&) = delete;
    ~WebBackgroundImageInfo() override;
    std::unique_ptr<WebBackgroundImageInfo> Clone() const { return std::make_unique<WebBackgroundImageInfo>(*this); }
    // As the copy, but with a copy of the image of its own.
    void CopyFrom(const WebBackgroundImageInfo& other);

    int32_t GetRepeat() const { return m_repeat; }
    void SetRepeat(int32_t repeat) { m_repeat = repeat; }
    int32_t GetAttachment() const { return m_attachment; }
    void SetAttachment(int32_t attachment) { m_attachment = attachment; }
    int32_t GetPosition() const { return m_position; }
    void SetPosition(int32_t position) { m_position = position; }
    OCUnit GetOffsetX() const { return m_offsetX; }
    OCUnit GetOffsetY() const { return m_offsetY; }
    void SetOffsetX(const OCUnit& value) { m_offsetX = value; }
    void SetOffsetY(const OCUnit& value) { m_offsetY = value; }

    const OrvelGDI::CColourMapper* GetColourMapper() const { return m_mapper.get(); }
    // Keeps a clone; null removes the mapping.
    void SetColourMapper(const OrvelGDI::CColourMapper* mapper);
    // With create, a missing one is made and kept.
    WebExportInfo* GetExportInfo(bool create = false);
    void SetExportInfo(std::unique_ptr<WebExportInfo> info);
    OrvelGDI::DocResource* GetImage() const { return m_image.get(); }
    void SetImage(OrvelGDI::DocResource* image) { m_image = image; }

    std::wstring GetRepeatCss() const;
    std::wstring GetAttachmentCss() const;
    std::wstring GetPositionCss() const;

    // The image's top-left corner in the rectangle, for an image of that
    // size (document units).
    CPoint GetImagePosition(const CRect& rect, int32_t width, int32_t height) const;

    // False when the file is missing or no picture reads from it; the image
    // is kept then. With a document the picture is one of its resources (the
    // one it holds for that file already, when it does).
    bool ImportFile(const std::filesystem::path& path, bool embed, KendrelDoc* document = nullptr);

    bool IsEqual(const WebBackgroundImageInfo& other) const;

    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebBackgroundImageInfo"; }

    static const wchar_t* const kRepeatNames[];
    static const wchar_t* const kAttachmentNames[];
    static const wchar_t* const kPositionNames[];

private:
    int32_t m_repeat = kRepeatXY;
    int32_t m_attachment = kScroll;
    int32_t m_position = kTopCentre;
    std::unique_ptr<WebExportInfo> m_exportInfo;
    Kernel::CPtr<OrvelGDI::DocResource> m_image;
    std::unique_ptr<OrvelGDI::CColourMapper> m_mapper;
    OCUnit m_offsetX{0.0, OCUnit::UnitId(5)};
    OCUnit m_offsetY{0.0, OCUnit::UnitId(5)};
};
