#include "web/site/pictures/WebPictureOptions.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "web/site/pictures/ImageFormatGuid.h"

#include <algorithm>
#include <cmath>

VT_IMPLEMENT_SERIAL(WebPictureOptions, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kArchiveSchema = 3;

int32_t ClampSide(int32_t value)
{
    return std::clamp(value, 10, 10000);
}

} // namespace

void WebPictureOptions::Assign(const WebPictureOptions& other)
{
    transparentColour = other.transparentColour;
    exportFormat = other.exportFormat;
    jpegCompression = other.jpegCompression;
    exportTransparentPngs = other.exportTransparentPngs;
    useTransparentPngFix = other.useTransparentPngFix;
    switches = other.switches;
    resampleFilter = other.resampleFilter;
    superSampling = other.superSampling;
    dontResampleIfSimilar = other.dontResampleIfSimilar;
    useOriginalNames = other.useOriginalNames;
    textAsCurves = other.textAsCurves;
    m_maxWidth = other.m_maxWidth;
    m_maxHeight = other.m_maxHeight;
}

bool WebPictureOptions::IsSame(const WebPictureOptions& other) const
{
    return transparentColour == other.transparentColour && exportFormat == other.exportFormat &&
           jpegCompression == other.jpegCompression && exportTransparentPngs == other.exportTransparentPngs &&
           useTransparentPngFix == other.useTransparentPngFix && switches == other.switches &&
           resampleFilter == other.resampleFilter && superSampling == other.superSampling &&
           dontResampleIfSimilar == other.dontResampleIfSimilar && useOriginalNames == other.useOriginalNames &&
           textAsCurves == other.textAsCurves && m_maxWidth == other.m_maxWidth && m_maxHeight == other.m_maxHeight;
}

void WebPictureOptions::SetMaxLinkedImageWidth(int32_t width)
{
    m_maxWidth = ClampSide(width);
}

void WebPictureOptions::SetMaxLinkedImageHeight(int32_t height)
{
    m_maxHeight = ClampSide(height);
}

int32_t WebPictureOptions::CompressionFromLegacy(int32_t value)
{
    return static_cast<int32_t>(std::floor((value - 2) * 100.0 / 253.0 + 0.5));
}

void WebPictureOptions::Serialize(CArchive& ar)
{
    int schema = kArchiveSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kArchiveSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::Serialize(ar, transparentColour);
    for (bool& on : switches)
        OCFF::Serialize(ar, on);
    if (schema >= 2) {
        OCFF::SerializeAsDWord(ar, exportFormat);
    } else {
        // The old imaging kernel's file types.
        int32_t fileType = 0;
        OCFF::Serialize(ar, fileType);
        exportFormat = fileType == 2 ? kGif : fileType == 10 ? kJpeg : kPng;
    }
    // Stored on the old 2..255 scale.
    int32_t legacy = static_cast<int32_t>(std::lround(jpegCompression * 253.0 / 100.0)) + 2;
    OCFF::Serialize(ar, legacy);
    OCFF::Serialize(ar, exportTransparentPngs);
    if (schema >= 1)
        OCFF::Serialize(ar, useTransparentPngFix);
    if (schema >= 3)
        OCFF::Serialize(ar, useOriginalNames);
    if (ar.IsLoading()) {
        if (exportFormat != kGif && exportFormat != kJpeg && exportFormat != kPng)
            exportFormat = kPng;
        jpegCompression = std::clamp(CompressionFromLegacy(legacy), 1, 100);
    }
}

bool WebPictureOptions::GetProperties(IClassProperty* bag) const
{
    PropWriteDword(bag, L"TransparentColour", transparentColour, kDefaultTransparentColour);
    PropWriteGuid(bag, L"ExportFormat", GuidOfImageFormat(exportFormat), GuidOfImageFormat(kPng));
    PropWriteInt(bag, L"ExportJpeg100Compression", jpegCompression, kDefaultJpegCompression);
    PropWriteBool(bag, L"ExportTransparentPNGs", exportTransparentPngs, true);
    // Always written: a new record's value (off) differs from the bag's
    // default (on), so a skipped value would come back changed.
    PropWriteBoolAlways(bag, L"UseTransparentPNGHack", useTransparentPngFix);
    PropWriteBool(bag, L"DontResampleIfSimilarSize", dontResampleIfSimilar, true);
    WriteEnumProperty(bag, L"ResampleFilterType2", static_cast<Filter>(resampleFilter), kLanczos3);
    PropWriteBool(bag, L"SSampleQuality", superSampling, false);
    PropWriteBool(bag, L"UseOriginalNames", useOriginalNames, false);
    PropWriteBool(bag, L"TextAsCurves", textAsCurves, true);
    PropWriteInt(bag, L"MaxLnkImgWidth", m_maxWidth, kDefaultMaxWidth);
    PropWriteInt(bag, L"MaxLnkImgHeight", m_maxHeight, kDefaultMaxHeight);
    return true;
}

bool WebPictureOptions::SetProperties(IClassProperty* bag)
{
    PropReadInt(bag, L"TransparentColour", transparentColour, kDefaultTransparentColour);
    // The container format's identifier; earlier documents of this program
    // stored the format's name ("PNG").
    ImageFormatGuid guid = GuidOfImageFormat(exportFormat);
    Format format = static_cast<Format>(exportFormat);
    if (PropReadGuid(bag, L"ExportFormat", guid, GuidOfImageFormat(kPng)))
        format = static_cast<Format>(ImageFormatOfGuid(guid));
    else if (bag->HasAttribute(L"ExportFormat"))
        ReadEnumProperty(bag, L"ExportFormat", format, kPng);
    else
        format = static_cast<Format>(ImageFormatOfGuid(guid));
    exportFormat = format == kFormatNone ? kPng : format;
    int32_t legacy = 0;
    if (bag->HasAttribute(L"ExportJpegCompression") && PropReadInt(bag, L"ExportJpegCompression", legacy, 27))
        jpegCompression = CompressionFromLegacy(legacy);
    else
        PropReadInt(bag, L"ExportJpeg100Compression", jpegCompression, kDefaultJpegCompression);
    jpegCompression = std::clamp(jpegCompression, 1, 100);
    PropReadBool(bag, L"ExportTransparentPNGs", exportTransparentPngs, true);
    PropReadBool(bag, L"UseTransparentPNGHack", useTransparentPngFix, true);
    PropReadBool(bag, L"DontResampleIfSimilarSize", dontResampleIfSimilar, true);
    Filter filter = static_cast<Filter>(resampleFilter);
    ReadEnumProperty(bag, L"ResampleFilterType2", filter, kLanczos3);
    resampleFilter = filter;
    PropReadBool(bag, L"SSampleQuality", superSampling, false);
    PropReadBool(bag, L"UseOriginalNames", useOriginalNames, false);
    PropReadBool(bag, L"TextAsCurves", textAsCurves, true);
    PropReadInt(bag, L"MaxLnkImgWidth", m_maxWidth, kDefaultMaxWidth);
    PropReadInt(bag, L"MaxLnkImgHeight", m_maxHeight, kDefaultMaxHeight);
    if (m_maxWidth < 10 || m_maxWidth > 10000)
        m_maxWidth = kDefaultMaxWidth;
    if (m_maxHeight < 10 || m_maxHeight > 10000)
        m_maxHeight = kDefaultMaxHeight;
    return true;
}
