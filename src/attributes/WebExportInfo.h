#pragma once
// How one object is written to the published site: as HTML or as a picture,
// the picture's format, name, compression and resampling, what happens on
// export errors, how a group is split into pictures, its alternative and
// title texts, and which site-checker problems are ignored for it.

#include "attributes/WebOutputFile.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>
#include <string>

class WebExportInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebExportInfo)

public:
    enum ErrorAction : int32_t { kConvertToGraphic, kIgnore };
    enum WebPicType : int32_t { kPicAuto, kPicGif, kPicJpg, kPicPng };
    // kSingleGraphic: the object (a whole group) is published as one picture.
    enum TreeOutputType : int32_t { kObjects, kOptimise, kSingleGraphic, kTreeDefault };
    enum WebPictureOption : int32_t { kPictureDefault, kUserFormat, kUserName };
    enum ResampleOption : int32_t { kResampleDefault, kResampleAlways, kResampleNever };
    enum TextExportOption : int32_t { kTextOptimise, kTextPicture };
    enum TriState : int32_t { kDocDefault, kFalse, kTrue };
    // Picture file formats of the published picture.
    enum class ContainerFormat { kGif, kJpeg, kPng };

    static constexpr int32_t kDefaultJpegCompression = 5;
    static constexpr int32_t kDefaultResampleFilter = 6;
    // Record versions: 10 held the compression on the old 2..255 scale,
    // 11 holds it as kept (1..100).
    static constexpr int kSchema = 11;

    WebExportInfo();
    WebExportInfo(const WebExportInfo& other);
    WebExportInfo& operator=(const WebExportInfo& other)
    {
        Assign(other);
        return *this;
    }
    ~WebExportInfo() override;
    std::unique_ptr<WebExportInfo> Clone() const { return std::make_unique<WebExportInfo>(*this); }
    static std::unique_ptr<WebExportInfo> Clone(const WebExportInfo& source) { return source.Clone(); }

    // Every field back to its default; the output file is emptied in place.
    void Reset();
    virtual void Assign(const WebExportInfo& other);
    virtual bool IsEqual(const WebExportInfo& other) const;

    int32_t errorAction = kIgnore;
    bool errorFree = true;
    int32_t webPicType = kPicAuto;
    bool useDefaultAltText = true;
    std::wstring altText;
    int32_t treeOutputType = kTreeDefault;
    std::wstring titleText;
    int32_t webPictureOption = kPictureDefault;
    bool preserveWidth = false;
    bool overrideJpegCompression = false;
    int32_t jpeg100Compression = kDefaultJpegCompression;
    int32_t pictureResampleOption = kResampleDefault;
    int32_t textExportOption = kTextOptimise;
    bool excludeFromOptimisation = false;
    bool hyperlinkWholeRect = false;
    int32_t exportTransparentPNG = kTrue;
    int32_t useTransparentPNGHack = kTrue;
    bool overrideResampler = false;
    int32_t resampleFilterType = kDefaultResampleFilter;
    uint32_t webErrorAction = 0;
    bool bestResample = false;

    const WebOutputFile& GetOutputFile() const { return *m_outputFile; }
    WebOutputFile& GetOutputFile() { return *m_outputFile; }

    // This object's compression when it overrides the site's, else `siteCompression`.
    int32_t GetJpegCompression(int32_t siteCompression) const
    {
        return overrideJpegCompression ? jpeg100Compression : siteCompression;
    }
    void SetJpegCompression(bool override, int32_t value)
    {
        overrideJpegCompression = override;
        jpeg100Compression = value;
    }
    // The filter (and, for filter 6, the best flag) is kept only with the override.
    void SetResampler(bool override, int32_t filter, bool best);
    // The format chosen for the picture; false for Auto (the site's format).
    bool GetContainerFormat(ContainerFormat& format) const;
    // No title, or no alternative text where the default one is not used.
    bool IsMissingTags() const;
    // The record's group output unless there is none or it is kTreeDefault;
    // then the site's optimisation setting (1 kOptimise, 0 kObjects).
    static int32_t GetEffectiveTreeOutputType(const WebExportInfo* info, int32_t siteOptimise);

    // The old 2..255 compression scale (2 the best quality) on the 1..100 one,
    // without the raise to 1.
    static int32_t ConvertOldJpegCompression(int32_t value);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebExportInfo"; }

private:
    std::unique_ptr<WebOutputFile> m_outputFile;
};

// Stored names of the enumerations, in value order.
template <>
inline const wchar_t* const Kernel::EnumTraits<WebExportInfo::ErrorAction>::c_names[] = {L"ConvertToGraphic", L"Ignore", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<WebExportInfo::WebPicType>::c_names[] = {L"Auto", L"Gif", L"Jpg", L"Png", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<WebExportInfo::TreeOutputType>::c_names[] = {
    L"Objects", L"Optimise", L"SingleGraphic", L"Default", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<WebExportInfo::WebPictureOption>::c_names[] = {
    L"Default", L"UserFormat", L"UserName", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<WebExportInfo::ResampleOption>::c_names[] = {
    L"Default", L"Always", L"Never", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<WebExportInfo::TextExportOption>::c_names[] = {L"Optimise", L"Picture", L""};
template <>
inline const wchar_t* const Kernel::EnumTraits<WebExportInfo::TriState>::c_names[] = {L"DocDefault", L"False", L"True", L""};
