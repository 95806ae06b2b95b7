#include "web/export/engine/HTMLExportVisitor.h"

#include "attributes/Hyperlink.h"
#include "objects/DrawObject.h"
#include "objects/PictureObject.h"
#include "platform/common/OCStringConv.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/DocResource.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/engine/HTMLExportTarget.h"
#include "web/site/files/WebFileName.h"
#include "web/site/files/WebPaths.h"
#include "web/site/text/CssText.h"
#include "web/site/text/HtmlText.h"
#include "web/site/text/WebNames.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The largest picture the fallback draws, in pixels a side.
constexpr int kMaxRenderSide = 8000;

const wchar_t* ExtensionOfPicture(const std::string& bytes)
{
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0)
        return L"png";
    if (bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return L"jpg";
    if (bytes.rfind("GIF87a", 0) == 0 || bytes.rfind("GIF89a", 0) == 0)
        return L"gif";
    return nullptr;
}

std::wstring WithExtension(const std::wstring& name, const wchar_t* extension)
{
    const size_t dot = name.rfind(L'.');
    std::wstring stem = (dot == std::wstring::npos || dot == 0) ? name : name.substr(0, dot);
    if (stem.empty())
        stem = L"picture";
    return stem + L"." + extension;
}

} // namespace

HTMLExportVisitor::HTMLExportVisitor(HTMLExport& exporter, const CRect& pageRect, std::wstring pagePath,
                                     HTMLExportTarget& body)
    : Visitor(0, true), m_export(exporter), m_pageRect(pageRect), m_pagePath(std::move(pagePath)), m_body(body)
{
}

std::wstring HTMLExportVisitor::IdAttribute(DrawObject* object)
{
    const std::wstring& id = object->GetObjectID();
    if (id.empty())
        return {};
    // An id the page already has, or one HTML does not accept, is left out
    // rather than written broken.
    if (!IsValidHtmlId(id) || !m_ids.insert(id).second) {
        m_export.GetWarnings().AddWarning(1, L"The HTML id \"" + id + L"\" is not valid or is used twice on " +
                                                 m_pagePath + L"; it was left out.");
        return {};
    }
    return L" id=\"" + EscapeHtmlAttribute(id) + L"\"";
}

void HTMLExportVisitor::WritePlaced(DrawObject* object, const CRect& box, const std::wstring& picturePath)
{
    const double left = ToPixels(static_cast<long long>(box.left) - m_pageRect.left);
    const double top = ToPixels(static_cast<long long>(box.top) - m_pageRect.top);
    const double width = ToPixels(static_cast<long long>(box.right) - box.left);
    const double height = ToPixels(static_cast<long long>(box.bottom) - box.top);
    std::wstring style = L"left:" + FormatCssPixels(left) + L";top:" + FormatCssPixels(top) + L";width:" +
                         FormatCssPixels(width) + L";height:" + FormatCssPixels(height);

    std::wstring open = L"<div" + IdAttribute(object) + L" class=\"vt-obj\" style=\"" + style + L"\">";
    m_body.Write(L"\r\n" + open);
    ++m_body.nesting;
    std::wstring href;
    std::wstring target;
    if (const Hyperlink* link = object->GetHyperlink())
        href = m_export.ResolveHyperlink(*link, m_pagePath, target);
    const std::wstring src = EscapeUrlAttribute(GetRelativeUrl(m_pagePath, picturePath));
    const std::wstring alt = EscapeHtmlAttribute(object->GetObjectName());
    const std::wstring image = L"<img src=\"" + src + L"\" alt=\"" + alt + L"\">";
    if (!href.empty()) {
        std::wstring anchor = L"<a href=\"" + href + L"\"";
        if (!target.empty())
            anchor += L" target=\"" + EscapeHtmlAttribute(target) + L"\"" +
                      (target == L"_blank" ? L" rel=\"noopener\"" : L"");
        const std::wstring popup = HTMLExport::PopupScript(*object->GetHyperlink());
        if (!popup.empty())
            anchor += L" onclick=\"" + EscapeHtmlAttribute(popup) + L"\"";
        if (!object->GetHyperlink()->GetTitle().empty())
            anchor += L" title=\"" + EscapeHtmlAttribute(object->GetHyperlink()->GetTitle()) + L"\"";
        m_body.Write(L"\r\n" + anchor + L">" + image + L"</a>");
    } else {
        m_body.Write(L"\r\n" + image);
    }
    --m_body.nesting;
    m_body.Write(L"\r\n</div>");
}

bool HTMLExportVisitor::TakePictureAsIs(PictureObject* picture, std::string& bytes, std::wstring& name) const
{
    OrvelGDI::DocResource* resource = picture->GetResource();
    if (!resource || picture->GetTransparencyAttributes() || picture->GetColourMapper() || picture->IsFrameObject() ||
        picture->HasEnabledEffects() || picture->GetBorder() || picture->GetDecoration())
        return false;
    if (std::abs(picture->GetTotalTransform().GetRotation().GetAngle()) > 1e-9)
        return false;
    const std::string& data = resource->GetResourceData();
    const wchar_t* extension = ExtensionOfPicture(data);
    if (!extension)
        return false;
    bytes = data;
    const std::wstring source = OCFromPath(resource->GetFileName().filename());
    name = WithExtension(MakeWebFileName(m_export.GetSettings().nameFlags, source), extension);
    return true;
}

std::wstring HTMLExportVisitor::RenderToPicture(DrawObject* object, CRect& box)
{
    // Boxes are the object's own; the page needs them on the spread.
    const O2DLtGeneral placement = object->GetTotalTransform();
    box = placement.Applied(object->GetVisibleBBox(true)).Normalized();
    if (box.IsRectEmpty())
        box = object->GetSpreadBounds();
    if (box.IsRectEmpty())
        return {};
    const double scale = 1.0 / 750.0;
    const int width = static_cast<int>(std::ceil(box.Width() * scale));
    const int height = static_cast<int>(std::ceil(box.Height() * scale));
    if (width <= 0 || height <= 0 || width > kMaxRenderSide || height > kMaxRenderSide) {
        m_export.GetWarnings().AddWarning(2, L"An object on " + m_pagePath + L" is too large to be drawn as a picture.");
        return {};
    }
    std::unique_ptr<OrvelGDI::CAlphaBitmapRC> rc;
    try {
        rc = std::make_unique<OrvelGDI::CAlphaBitmapRC>(width, height);
    } catch (const std::exception&) {
        return {};
    }
    O2DLtGeneral view(scale, 0, -box.left * scale, 0, scale, -box.top * scale);
    rc->SetViewTransform(view);
    rc->SetDrawMode(2);
    rc->PushWorldTransform(placement);
    object->RenderForOutput(*rc);
    rc->PopWorldTransform();
    rc->Flush();
    // The PNG is named after its content, so an unchanged object gives the
    // same file on every export.
    std::error_code ec;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path(ec) / ("vtrender-" + std::to_string(::getpid()) + ".png");
    if (!rc->WritePNG(scratch))
        return {};
    std::ifstream in(scratch, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    in.close();
    std::filesystem::remove(scratch, ec);
    return m_export.WritePicture(bytes.str(), std::wstring());
}

int HTMLExportVisitor::VisitPictureObject(Visited<PictureObject> visited)
{
    PictureObject* picture = visited.Get();
    std::string bytes;
    std::wstring name;
    if (TakePictureAsIs(picture, bytes, name)) {
        const std::wstring path = m_export.WritePicture(bytes, name);
        if (!path.empty()) {
            WritePlaced(picture, picture->GetSpreadBounds(), path);
            return WALK_SKIP_CHILDREN;
        }
    }
    return VisitDrawObject(visited.As<DrawObject>());
}

int HTMLExportVisitor::VisitDrawObject(Visited<DrawObject> visited)
{
    DrawObject* object = visited.Get();
    CRect box;
    const std::wstring path = RenderToPicture(object, box);
    if (!path.empty())
        WritePlaced(object, box, path);
    return WALK_SKIP_CHILDREN;
}
