#pragma once
// The site's defaults for every picture the export writes: format, JPEG
// compression, PNG transparency, resampling and the size limits of linked
// pictures. Objects may override them with their own web export settings.
#include "platform/classlib/CObject.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"

#include <array>
#include <cstdint>

class WebPictureOptions : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebPictureOptions)

public:
    enum Format : int32_t { kFormatNone, kGif, kJpeg, kPng };
    // Resampling filters: the sharper, the smoother and the general default (6).
    enum Filter : int32_t { kBox, kTriangle, kBell, kBSpline, kHermite, kMitchell, kLanczos3, kFilterCount };

    static constexpr uint32_t kDefaultTransparentColour = 0xF7F7FF;
    static constexpr int32_t kDefaultJpegCompression = 5;
    static constexpr int32_t kDefaultMaxWidth = 800;
    static constexpr int32_t kDefaultMaxHeight = 600;

    WebPictureOptions() = default;
    WebPictureOptions(const WebPictureOptions& other) : IPropHandler(), CObject() { Assign(other); }
    WebPictureOptions& operator=(const WebPictureOptions& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const WebPictureOptions& other);
    bool IsSame(const WebPictureOptions& other) const;

    uint32_t transparentColour = kDefaultTransparentColour;
    int32_t exportFormat = kPng;
    int32_t jpegCompression = kDefaultJpegCompression; // percent, 1..100
    bool exportTransparentPngs = true;
    bool useTransparentPngFix = false;
    // Kept for old documents; nothing here reads them.
    std::array<bool, 5> switches{true, true, true, false, true};
    int32_t resampleFilter = kLanczos3;
    bool superSampling = false;
    bool dontResampleIfSimilar = true;
    bool useOriginalNames = false;
    bool textAsCurves = true;

    int32_t GetMaxLinkedImageWidth() const { return m_maxWidth; }
    int32_t GetMaxLinkedImageHeight() const { return m_maxHeight; }
    // Clamped to 10..10000.
    void SetMaxLinkedImageWidth(int32_t width);
    void SetMaxLinkedImageHeight(int32_t height);

    // JPEG compression from the old 2..255 scale, in percent (halves up).
    static int32_t CompressionFromLegacy(int32_t value);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebPictureOptions"; }

private:
    int32_t m_maxWidth = kDefaultMaxWidth;
    int32_t m_maxHeight = kDefaultMaxHeight;
};

template <>
inline const wchar_t* const Kernel::EnumTraits<WebPictureOptions::Format>::c_names[] = {L"None", L"GIF", L"JPEG",
                                                                                          L"PNG", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<WebPictureOptions::Filter>::c_names[] = {
    L"Box", L"Triangle", L"Bell", L"BSpline", L"Hermite", L"Mitchell", L"Lanczos3", L""};
