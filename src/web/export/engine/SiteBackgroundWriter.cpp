#include "web/export/engine/SiteBackgroundWriter.h"

#include "attributes/WebExportInfo.h"
#include "document/core/KendrelDoc.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/site/files/WebFileName.h"
#include "web/site/pictures/PictureExportInfo.h"
#include "web/site/text/CssText.h"
#include "web/site/text/WebNames.h"

#include <span>

namespace {

const wchar_t* WebPictureExtension(const std::string& bytes)
{
    const auto format = OrvelGDI::PictureCodecs::Detect(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    switch (format) {
    case OrvelGDI::PictureFormat::kPNG: return L"png";
    case OrvelGDI::PictureFormat::kJPEG: return L"jpg";
    case OrvelGDI::PictureFormat::kGIF: return L"gif";
    default: return nullptr;
    }
}

} // namespace

std::wstring SiteBackgroundWriter::PublishPicture(WebBackgroundImageInfo& entry)
{
    OrvelGDI::DocResource* image = entry.GetImage();
    if (!image)
        return {};
    image->LoadResource();
    const std::string& data = image->GetResourceData();
    const std::wstring source = OCFromPath(image->GetFileName().filename());
    PictureExportInfo info;
    info.FillForObject(m_export.GetSettings().pictures, m_export.GetSettings().nameFlags, entry.GetExportInfo(),
                       source.empty() ? std::wstring(L"background.png") : source, false, false, false);
    const wchar_t* own = WebPictureExtension(data);
    // A picture the user named goes where the site's file lists show it.
    const bool userPlaced = info.userPlaced && !info.fileName.empty();
    if (own && info.format == FormatFromExtension(std::wstring(L"x.") + own))
        return userPlaced ? m_export.WriteNamedPicture(data, info.folderPath, info.fileName, own)
                          : m_export.WritePicture(data, source.empty() ? std::wstring() : info.fileName, own);
    // Any other picture is decoded and written as PNG, named after its content.
    try {
        const OrvelGDI::CLtBitmap bitmap = OrvelGDI::PictureCodecs::Read(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
        std::string png = OrvelGDI::PictureCodecs::Write(bitmap, OrvelGDI::PictureFormat::kPNG);
        if (userPlaced)
            return m_export.WriteNamedPicture(png, info.folderPath, WithFileExtension(info.fileName, L"png"), L"png");
        return m_export.WritePicture(png, {}, L"png");
    } catch (const std::exception&) {
        m_export.GetWarnings().AddWarning(2, L"A background picture of the site could not be published.");
        return {};
    }
}

SiteBackgroundWriter::Declarations SiteBackgroundWriter::Publish(const WebBackgroundInfo& background, bool replace,
                                                                 std::vector<std::wstring>& pictures)
{
    Declarations out;
    if (const OrvelGDI::CColour* colour = background.GetBackgroundColour())
        out.body += L"background-color:" + FormatCssColour(colour->GetRGB()) + L";";
    else if (replace)
        out.body += L"background-color:transparent;";
    // CSS draws the first picture on top; the record lists them bottom first.
    std::wstring images, repeats, attachments, positions;
    for (int i = background.GetImageCount() - 1; i >= 0; --i) {
        WebBackgroundImageInfo* entry = background.GetImageAt(i);
        const std::wstring path = entry ? PublishPicture(*entry) : std::wstring();
        if (path.empty())
            continue;
        pictures.push_back(path);
        const wchar_t* comma = images.empty() ? L"" : L",";
        // The style sheet sits in the site root, so the site path is its address.
        images += comma + (L"url(" + QuoteCssString(EncodeUrlPath(path)) + L")");
        repeats += comma + entry->GetRepeatCss();
        attachments += comma + entry->GetAttachmentCss();
        positions += comma + entry->GetPositionCss();
    }
    if (!images.empty())
        out.body += L"background-image:" + images + L";background-repeat:" + repeats + L";background-attachment:" +
                    attachments + L";background-position:" + positions + L";";
    else if (replace)
        out.body += L"background-image:none;";
    if (const OrvelGDI::CColour* page = background.GetPageColour())
        out.page = L"background-color:" + FormatCssColour(page->GetRGB());
    else if (replace)
        out.page = L"background-color:transparent";
    return out;
}

std::wstring SiteBackgroundWriter::PublishBackground(const WebBackgroundInfo& background, std::vector<std::wstring>& pictures)
{
    const Declarations css = Publish(background, false, pictures);
    std::wstring rules;
    if (!css.body.empty())
        rules += L"body{" + css.body + L"}\n";
    if (!css.page.empty())
        rules += L".vt-page{" + css.page + L"}\n";
    return rules;
}

SiteBackgroundWriter::Declarations SiteBackgroundWriter::PublishPageBackground(const WebBackgroundInfo& background,
                                                                               std::vector<std::wstring>& pictures)
{
    return Publish(background, true, pictures);
}

std::wstring SiteBackgroundWriter::PublishFavicon()
{
    KendrelDoc* document = m_export.GetDocument();
    auto* icon = document ? dynamic_cast<ResourceOutputPair*>(document->GetKeyedObject(L"FavIcon")) : nullptr;
    if (!icon || !icon->GetResource())
        return {};
    return m_export.PublishResourceFile(*icon->GetResource(), icon->GetOutputFile());
}
