#include "attributes/WebExportInfo.h"

#include "attributes/NamedPropertyAccess.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>
#include <cmath>

VT_IMPLEMENT_SERIAL(WebExportInfo, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// The first record version that holds the compression on the 1..100 scale.
constexpr int kFirstNewScaleSchema = 11;

} // namespace

WebExportInfo::WebExportInfo() : m_outputFile(std::make_unique<WebOutputFile>()) {}

WebExportInfo::WebExportInfo(const WebExportInfo& other) : WebExportInfo()
{
    Assign(other);
}

WebExportInfo::~WebExportInfo() = default;

void WebExportInfo::Reset()
{
    Assign(WebExportInfo());
}

void WebExportInfo::Assign(const WebExportInfo& other)
{
    if (this == &other)
        return;
    errorAction = other.errorAction;
    errorFree = other.errorFree;
    webPicType = other.webPicType;
    useDefaultAltText = other.useDefaultAltText;
    altText = other.altText;
    treeOutputType = other.treeOutputType;
    titleText = other.titleText;
    webPictureOption = other.webPictureOption;
    m_outputFile->Assign(*other.m_outputFile);
    preserveWidth = other.preserveWidth;
    overrideJpegCompression = other.overrideJpegCompression;
    jpeg100Compression = other.jpeg100Compression;
    pictureResampleOption = other.pictureResampleOption;
    textExportOption = other.textExportOption;
    excludeFromOptimisation = other.excludeFromOptimisation;
    hyperlinkWholeRect = other.hyperlinkWholeRect;
    exportTransparentPNG = other.exportTransparentPNG;
    useTransparentPNGHack = other.useTransparentPNGHack;
    overrideResampler = other.overrideResampler;
    resampleFilterType = other.resampleFilterType;
    webErrorAction = other.webErrorAction;
    bestResample = other.bestResample;
}

bool WebExportInfo::IsEqual(const WebExportInfo& other) const
{
    if (errorAction != other.errorAction || errorFree != other.errorFree || webPicType != other.webPicType ||
        treeOutputType != other.treeOutputType || useDefaultAltText != other.useDefaultAltText)
        return false;
    if (!useDefaultAltText && altText != other.altText)
        return false;
    if (titleText != other.titleText || preserveWidth != other.preserveWidth ||
        webPictureOption != other.webPictureOption || !m_outputFile->IsSameLocation(*other.m_outputFile))
        return false;
    if (overrideJpegCompression != other.overrideJpegCompression ||
        (overrideJpegCompression && jpeg100Compression != other.jpeg100Compression))
        return false;
    if (pictureResampleOption != other.pictureResampleOption || textExportOption != other.textExportOption ||
        excludeFromOptimisation != other.excludeFromOptimisation || hyperlinkWholeRect != other.hyperlinkWholeRect ||
        exportTransparentPNG != other.exportTransparentPNG || useTransparentPNGHack != other.useTransparentPNGHack)
        return false;
    if (overrideResampler != other.overrideResampler ||
        (overrideResampler && resampleFilterType != other.resampleFilterType))
        return false;
    return webErrorAction == other.webErrorAction && bestResample == other.bestResample;
}

void WebExportInfo::SetResampler(bool override, int32_t filter, bool best)
{
    overrideResampler = override;
    bestResample = false;
    if (!override)
        return;
    resampleFilterType = filter;
    if (filter == kDefaultResampleFilter)
        bestResample = best;
}

bool WebExportInfo::GetContainerFormat(ContainerFormat& format) const
{
    switch (webPicType) {
    case kPicGif: format = ContainerFormat::kGif; return true;
    case kPicJpg: format = ContainerFormat::kJpeg; return true;
    case kPicPng: format = ContainerFormat::kPng; return true;
    default: return false;
    }
}

bool WebExportInfo::IsMissingTags() const
{
    return titleText.empty() || (!useDefaultAltText && altText.empty());
}

int32_t WebExportInfo::GetEffectiveTreeOutputType(const WebExportInfo* info, int32_t siteOptimise)
{
    if (info && info->treeOutputType != kTreeDefault)
        return info->treeOutputType;
    return siteOptimise;
}

int32_t WebExportInfo::ConvertOldJpegCompression(int32_t value)
{
    // In double: a damaged record may hold any number.
    const double x = (static_cast<double>(value) - 2.0) / 253.0 * 100.0;
    const auto a = static_cast<int32_t>(std::nearbyint(x));
    const auto b = static_cast<int32_t>(std::nearbyint(x + 1.0));
    return (a + b) >> 1;
}

void WebExportInfo::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::SerializeAsDWord(ar, errorAction);
    OCFF::SerializeAsBool(ar, errorFree);
    OCFF::SerializeAsDWord(ar, webPicType);
    if (schema >= 8)
        OCFF::Serialize(ar, useDefaultAltText);
    OCFF::Serialize(ar, altText);
    if (ar.IsLoading() && schema < 8 && !altText.empty())
        useDefaultAltText = false;
    if (schema >= 1)
        OCFF::SerializeAsDWord(ar, treeOutputType);
    if (schema >= 2)
        OCFF::Serialize(ar, titleText);
    if (schema >= 3 && schema <= 9) {
        bool userName = webPictureOption == kUserName;
        OCFF::SerializeAsBool(ar, userName);
        webPictureOption = userName ? kUserName : kPictureDefault;
    }
    if (schema >= 3)
        m_outputFile->Serialize(ar);
    if (schema >= 4) {
        OCFF::Serialize(ar, overrideJpegCompression);
        OCFF::Serialize(ar, jpeg100Compression);
    }
    if (schema >= 5)
        OCFF::Serialize(ar, pictureResampleOption);
    if (schema >= 6)
        OCFF::Serialize(ar, textExportOption);
    if (schema >= 7)
        OCFF::Serialize(ar, excludeFromOptimisation);
    if (schema >= 9)
        OCFF::Serialize(ar, webErrorAction);
    if (schema >= 10)
        OCFF::SerializeAsDWord(ar, webPictureOption);
    // Records before version 11 hold the compression on the old scale. Only
    // a value read from such a record is converted, so that a record this
    // program wrote reads back unchanged.
    if (ar.IsLoading() && schema >= 4 && schema < kFirstNewScaleSchema)
        jpeg100Compression = ConvertOldJpegCompression(jpeg100Compression);
}

bool WebExportInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteBool(bag, L"ErrorFree", errorFree, true);
    PropWriteBool(bag, L"UseDefaultAltText", useDefaultAltText, true);
    PropWriteString(bag, L"AltText", altText);
    PropWriteString(bag, L"TitleText", titleText);
    PropWriteBoolAlways(bag, L"PreserveWidth", preserveWidth);
    PropWriteEnum(bag, L"WebPictureOption", webPictureOption, kPictureDefault, Kernel::EnumTraits<WebPictureOption>::c_names);
    PropWriteBool(bag, L"OverrideJpegCompression", overrideJpegCompression, false);
    PropWriteInt(bag, L"Jpeg100Compression", jpeg100Compression, kDefaultJpegCompression);
    PropWriteEnum(bag, L"PictureResampleOption", pictureResampleOption, kResampleDefault, Kernel::EnumTraits<ResampleOption>::c_names);
    PropWriteEnum(bag, L"TextExportOption", textExportOption, kTextOptimise, Kernel::EnumTraits<TextExportOption>::c_names);
    PropWriteBool(bag, L"ExcludeFromOptimisation", excludeFromOptimisation, false);
    PropWriteBool(bag, L"HyperlinkWholeRect", hyperlinkWholeRect, false);
    PropWriteDword(bag, L"WebErrorAction", webErrorAction, 0);
    PropWriteEnum(bag, L"WebPicType", webPicType, kPicAuto, Kernel::EnumTraits<WebPicType>::c_names);
    PropWriteEnum(bag, L"ErrorAction", errorAction, kIgnore, Kernel::EnumTraits<ErrorAction>::c_names);
    PropWriteEnum(bag, L"TreeOutputType", treeOutputType, kTreeDefault, Kernel::EnumTraits<TreeOutputType>::c_names);
    if (!m_outputFile->IsEmpty())
        WritePropertyObject(bag, L"WebOutputFile", m_outputFile.get());
    PropWriteEnum(bag, L"ExportTransparentPNG", exportTransparentPNG, kTrue, Kernel::EnumTraits<TriState>::c_names);
    PropWriteEnum(bag, L"UseTransparentPNGHack", useTransparentPNGHack, kTrue, Kernel::EnumTraits<TriState>::c_names);
    PropWriteBool(bag, L"OverrideResampler", overrideResampler, false);
    PropWriteInt(bag, L"ResampleFilterType", resampleFilterType, kDefaultResampleFilter);
    PropWriteBool(bag, L"BestResample", bestResample, false);
    return true;
}

bool WebExportInfo::SetProperties(IClassProperty* bag)
{
    PropReadBool(bag, L"ErrorFree", errorFree, true);
    PropReadBool(bag, L"UseDefaultAltText", useDefaultAltText, true);
    PropReadStringOrEmpty(bag, L"AltText", altText);
    PropReadStringOrEmpty(bag, L"TitleText", titleText);
    PropReadBool(bag, L"PreserveWidth", preserveWidth, false);
    if (!ReadEnumField(bag, L"WebPictureOption", webPictureOption, kPictureDefault, Kernel::EnumTraits<WebPictureOption>::c_names)) {
        // Older files said only whether the user named the file.
        bool userName = false;
        ReadPropertyBool(bag, L"UserOutputFile", userName);
        webPictureOption = userName ? kUserName : kPictureDefault;
    }
    PropReadBool(bag, L"OverrideJpegCompression", overrideJpegCompression, false);
    int32_t oldScale = 0;
    if (ReadPropertyInt(bag, L"JpegCompression", oldScale))
        jpeg100Compression = ConvertOldJpegCompression(oldScale);
    else
        ReadPropertyIntOrDefault(bag, L"Jpeg100Compression", jpeg100Compression, kDefaultJpegCompression);
    jpeg100Compression = std::max(jpeg100Compression, int32_t(1));
    ReadEnumField(bag, L"PictureResampleOption", pictureResampleOption, kResampleDefault, Kernel::EnumTraits<ResampleOption>::c_names);
    ReadEnumField(bag, L"TextExportOption", textExportOption, kTextOptimise, Kernel::EnumTraits<TextExportOption>::c_names);
    PropReadBool(bag, L"ExcludeFromOptimisation", excludeFromOptimisation, false);
    PropReadBool(bag, L"HyperlinkWholeRect", hyperlinkWholeRect, false);
    PropReadInt(bag, L"WebErrorAction", webErrorAction, 0u);
    ReadEnumField(bag, L"WebPicType", webPicType, kPicAuto, Kernel::EnumTraits<WebPicType>::c_names);
    ReadEnumField(bag, L"ErrorAction", errorAction, kIgnore, Kernel::EnumTraits<ErrorAction>::c_names);
    ReadEnumField(bag, L"TreeOutputType", treeOutputType, kTreeDefault, Kernel::EnumTraits<TreeOutputType>::c_names);
    WebOutputFile* file = nullptr;
    int error = 0;
    if (ReadPropertyObject(bag, L"WebOutputFile", file, nullptr, error))
        m_outputFile.reset(file);
    else
        m_outputFile = std::make_unique<WebOutputFile>();
    ReadEnumField(bag, L"ExportTransparentPNG", exportTransparentPNG, kTrue, Kernel::EnumTraits<TriState>::c_names);
    ReadEnumField(bag, L"UseTransparentPNGHack", useTransparentPNGHack, kTrue, Kernel::EnumTraits<TriState>::c_names);
    PropReadBool(bag, L"OverrideResampler", overrideResampler, false);
    PropReadInt(bag, L"ResampleFilterType", resampleFilterType, kDefaultResampleFilter);
    PropReadBool(bag, L"BestResample", bestResample, false);
    return true;
}
