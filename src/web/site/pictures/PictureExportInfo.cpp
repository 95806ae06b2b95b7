#include "web/site/pictures/PictureExportInfo.h"

#include "attributes/WebExportInfo.h"
#include "platform/common/OCStringConv.h"

namespace {

std::wstring ExtensionOf(std::wstring_view name)
{
    const size_t slash = name.find_last_of(L"/\\");
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring_view::npos || (slash != std::wstring_view::npos && dot < slash))
        return {};
    return OCAsciiLower(name.substr(dot + 1));
}

int32_t ChosenFormat(const WebExportInfo& settings, const WebPictureOptions& site)
{
    switch (settings.webPicType) {
    case WebExportInfo::kPicGif: return WebPictureOptions::kGif;
    case WebExportInfo::kPicJpg: return WebPictureOptions::kJpeg;
    case WebExportInfo::kPicPng: return WebPictureOptions::kPng;
    default: return site.exportFormat;
    }
}

} // namespace

int32_t FormatFromExtension(std::wstring_view name)
{
    const std::wstring ext = ExtensionOf(name);
    if (ext == L"gif")
        return WebPictureOptions::kGif;
    if (ext == L"png")
        return WebPictureOptions::kPng;
    if (ext == L"jpg" || ext == L"jpeg")
        return WebPictureOptions::kJpeg;
    return WebPictureOptions::kFormatNone;
}

void PictureExportInfo::FillForResource(const WebPictureOptions& site, const WebFileNameFlags& naming,
                                        const WebOutputFile* output, std::wstring_view sourcePath)
{
    FillFromSite(site, false);
    if (!output)
        return;
    folderPath = output->GetSavedPath();
    fileName = !output->GetFileName().empty() || sourcePath.empty() ? output->GetFileName()
                                                                      : MakeWebFileName(naming, sourcePath);
    if (const int32_t named = FormatFromExtension(fileName); named != WebPictureOptions::kFormatNone)
        format = named;
}

std::wstring GetPictureOutputPath(const WebPictureOptions& site, const WebFileNameFlags& naming,
                                  const WebExportInfo* settings, std::wstring_view sourcePath)
{
    PictureExportInfo info;
    info.FillForObject(site, naming, settings, sourcePath, false, false, false);
    return info.fileName.empty() ? std::wstring() : info.folderPath + info.fileName;
}

void PictureExportInfo::FillFromSite(const WebPictureOptions& site, bool forcePng)
{
    format = forcePng ? WebPictureOptions::kPng : site.exportFormat;
    jpegCompression = site.jpegCompression;
    transparentPngFix = site.useTransparentPngFix;
    resampleFilter = site.resampleFilter;
    superSampling = site.superSampling;
    transparentPng = forcePng || site.exportTransparentPngs;
    folderPath.clear();
    fileName.clear();
    userPlaced = false;
}

void PictureExportInfo::FillForObject(const WebPictureOptions& site, const WebFileNameFlags& naming,
                                      const WebExportInfo* settings, std::wstring_view sourcePath, bool forceGif,
                                      bool keepFormat, bool noTransparency)
{
    format = WebPictureOptions::kFormatNone;
    fileName.clear();
    folderPath.clear();
    const int32_t kind = settings ? settings->webPictureOption : WebExportInfo::kPictureDefault;
    userPlaced = settings && kind == WebExportInfo::kUserName;
    if (userPlaced) {
        const WebOutputFile& file = settings->GetOutputFile();
        folderPath = file.GetSavedPath();
        fileName = !file.GetFileName().empty() || sourcePath.empty() ? file.GetFileName()
                                                                      : MakeWebFileName(naming, sourcePath);
    } else if (settings && kind == WebExportInfo::kUserFormat) {
        format = ChosenFormat(*settings, site);
    }
    if ((!settings || kind == WebExportInfo::kPictureDefault) && !sourcePath.empty()) {
        if (site.useOriginalNames) {
            const int32_t own = FormatFromExtension(sourcePath);
            if (own != WebPictureOptions::kFormatNone) {
                format = own;
                fileName = MakeWebFileName(naming, sourcePath);
            }
        }
        const std::wstring ext = ExtensionOf(sourcePath);
        if (format == WebPictureOptions::kFormatNone && !keepFormat && !forceGif &&
            (ext == L"jpg" || ext == L"jpeg" || ext == L"pcd"))
            format = WebPictureOptions::kJpeg;
    }
    if (format == WebPictureOptions::kFormatNone) {
        if (!fileName.empty())
            format = FormatFromExtension(fileName);
        if (format == WebPictureOptions::kFormatNone)
            format = forceGif ? WebPictureOptions::kGif : site.exportFormat;
        if (format == WebPictureOptions::kFormatNone)
            format = settings ? ChosenFormat(*settings, site) : site.exportFormat;
    }
    jpegCompression = settings && settings->overrideJpegCompression ? settings->jpeg100Compression : site.jpegCompression;
    if (noTransparency)
        transparentPng = false;
    else if (settings && settings->exportTransparentPNG == WebExportInfo::kTrue)
        transparentPng = true;
    else if (settings && settings->exportTransparentPNG == WebExportInfo::kFalse)
        transparentPng = false;
    else
        transparentPng = site.exportTransparentPngs;
    if (!settings)
        transparentPngFix = site.useTransparentPngFix;
    else if (settings->useTransparentPNGHack == WebExportInfo::kTrue)
        transparentPngFix = true;
    else
        transparentPngFix = settings->exportTransparentPNG != WebExportInfo::kFalse && site.useTransparentPngFix;
    const bool overrideResampling = settings && settings->overrideResampler;
    resampleFilter = overrideResampling ? settings->resampleFilterType : site.resampleFilter;
    superSampling = overrideResampling ? settings->bestResample : site.superSampling;
}

const wchar_t* PictureExportInfo::Extension() const
{
    switch (format) {
    case WebPictureOptions::kGif: return L"gif";
    case WebPictureOptions::kJpeg: return L"jpg";
    default: return L"png";
    }
}
