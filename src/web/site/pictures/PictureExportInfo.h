#pragma once
// How one exported picture is written: its format, name, folder and encoder
// settings, from the site's defaults and the object's own web settings.
#include "web/site/files/WebFileName.h"
#include "web/site/pictures/WebPictureOptions.h"

#include <string>
#include <string_view>

class WebExportInfo;
class WebOutputFile;

// "gif", "png", "jpg"/"jpeg" (any case) to their format; others kFormatNone.
int32_t FormatFromExtension(std::wstring_view name);

// Where the object's picture is published when its name is decided already
// (the folder followed by the name), else empty.
std::wstring GetPictureOutputPath(const WebPictureOptions& site, const WebFileNameFlags& naming,
                                  const WebExportInfo* settings, std::wstring_view sourcePath);

struct PictureExportInfo {
    int32_t format = WebPictureOptions::kFormatNone;
    int32_t jpegCompression = WebPictureOptions::kDefaultJpegCompression;
    std::wstring folderPath;
    std::wstring fileName;
    // The user named the file and chose its folder: it is published at
    // folderPath + fileName, where the site's file lists show it.
    bool userPlaced = false;
    bool transparentPng = true;
    bool transparentPngFix = false;
    int32_t resampleFilter = WebPictureOptions::kLanczos3;
    bool superSampling = false;

    void FillFromSite(const WebPictureOptions& site, bool forcePng);
    // `settings` may be null; `sourcePath` is the picture's own file name
    // (may be empty).
    void FillForObject(const WebPictureOptions& site, const WebFileNameFlags& naming, const WebExportInfo* settings,
                       std::wstring_view sourcePath, bool forceGif, bool keepFormat, bool noTransparency);
    // A picture of a document resource written to `output` (null: a name is
    // made later): the file's stored name, else the web name of the
    // resource's `sourcePath`, in the file's folder; a name's web format
    // decides the format (others keep the site's), the rest is the site's.
    void FillForResource(const WebPictureOptions& site, const WebFileNameFlags& naming, const WebOutputFile* output,
                         std::wstring_view sourcePath);
    // The extension of the decided format ("png" when none is).
    const wchar_t* Extension() const;
};
