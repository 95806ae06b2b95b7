#include "web/export/engine/HTMLExportVisitor.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "objects/DrawObject.h"
#include "objects/PictureObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/GroupObject.h"
#include "web/export/engine/WebPictureVisitor.h"
#include "objects/shapes/HotSpot.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextBBox.h"
#include "objects/text/PathTextObject.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "text/GlyphObject.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "document/sitetree/SiteTreeNavSource.h"
#include "web/export/engine/HTMLExport.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/objects/navtree/WebTreeIterator.h"
#include "web/export/engine/HTMLExportTarget.h"
#include "web/export/resources/FileResource.h"
#include "web/objects/java/JavaAppletObject.h"
#include "web/objects/java/JavaParamPair.h"
#include "web/objects/navbars/ComboboxNavBarHtml.h"
#include "web/objects/navbars/ComboboxNavBarObject.h"
#include "web/objects/social/SocialNetworkingButton.h"
#include "web/site/files/WebFileName.h"
#include "web/site/files/WebPaths.h"
#include "web/site/pictures/PictureExportInfo.h"
#include "web/site/text/CssText.h"
#include "web/site/text/HtmlText.h"
#include "web/site/text/WebFormat.h"
#include "web/site/text/WebNames.h"
#include "web/visitors/TextLinkWalk.h"

#include <cmath>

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

// An applet parameter as a data attribute's name: lower case, and anything
// but letters, digits, '-', '_' and '.' made a '-'.
std::wstring ParamAttributeName(const std::wstring& name)
{
    std::wstring out = L"data-";
    for (wchar_t c : name) {
        if (c >= L'A' && c <= L'Z')
            out += static_cast<wchar_t>(c - L'A' + L'a');
        else if ((c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'-' || c == L'_' || c == L'.')
            out += c;
        else
            out += L'-';
    }
    return out;
}

// The site node of a page (by its index), below `node`; null for none.
} // namespace

bool HTMLExportVisitor::KeepsItsPixels(double placedWidth, double placedHeight, int pixelWidth, int pixelHeight,
                                       int32_t option)
{
    if (option == WebExportInfo::kResampleNever)
        return true;
    if (option == WebExportInfo::kResampleAlways)
        return placedWidth > pixelWidth && placedHeight > pixelHeight;
    return placedWidth * placedHeight >= static_cast<double>(0.9f) * pixelWidth * pixelHeight;
}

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

std::wstring HTMLExportVisitor::InlineObjectElement(const GlyphObject& glyph, double height, double aboveBaseline)
{
    DrawObject* object = glyph.GetObject();
    if (!object || height <= 0)
        return {};
    std::wstring path;
    CRect box;
    TakenPicture taken;
    auto* picture = DynamicDowncast<PictureObject>(static_cast<CObject*>(object));
    auto* gif = DynamicDowncast<AnimatedGIFObject>(static_cast<CObject*>(object));
    if ((picture && TakePictureAsIs(picture, taken)) || (gif && TakeFileAsIs(gif, gif->GetResource(), true, taken))) {
        path = WriteTaken(taken);
        box = object->GetTotalTransform().Applied(object->GetVisibleBBox(true)).Normalized();
    }
    if (path.empty())
        path = RenderToPicture(object, box, {});
    if (path.empty() || box.IsRectEmpty())
        return {};
    m_export.PublishCodeResources(*object);
    // The picture keeps its shape at the height the line gives it; its top
    // stands where the text draws it, above the baseline.
    const double width = height * box.Width() / box.Height();
    return L"<img src=\"" + EscapeUrlAttribute(GetRelativeUrl(m_pagePath, path)) + L"\" alt=\"" +
           EscapeHtmlAttribute(object->GetObjectName()) + L"\" style=\"display:inline;width:" + FormatCssPixels(width) +
           L";height:" + FormatCssPixels(height) + L";vertical-align:" + FormatCssPixels(aboveBaseline - height) + L"\">";
}

std::wstring HTMLExportVisitor::AnchorElement(const std::wstring& name)
{
    if (IsValidHtmlId(name) && m_ids.insert(name).second)
        return L"<a id=\"" + EscapeHtmlAttribute(name) + L"\"></a>";
    m_export.GetWarnings().AddWarning(1, L"The anchor \"" + name + L"\" on " + m_pagePath +
                                             L" is not a valid name or is used twice; it was left out.");
    return {};
}

void HTMLExportVisitor::OpenPlaced(DrawObject* object, const CRect& box, const std::wstring& extraClass,
                                   const std::wstring& extraStyle)
{
    const double left = ToPixels(static_cast<long long>(box.left) - m_pageRect.left);
    const double top = ToPixels(static_cast<long long>(box.top) - m_pageRect.top);
    const double width = ToPixels(static_cast<long long>(box.right) - box.left);
    const double height = ToPixels(static_cast<long long>(box.bottom) - box.top);
    std::wstring style = L"left:" + FormatCssPixels(left) + L";top:" + FormatCssPixels(top) + L";width:" +
                         FormatCssPixels(width) + L";height:" + FormatCssPixels(height) + extraStyle;

    const std::wstring code = TagCode(object, style);
    std::wstring open =
        L"<div" + IdAttribute(object) + L" class=\"vt-obj" + extraClass + L"\" style=\"" + style + L"\"" + code + L">";
    m_body.Write(L"\r\n" + open);
    ++m_body.nesting;
    WriteInsideCode(object);
    // The object's anchor, the target of "#name" links.
    const std::wstring& anchorName = object->GetAnchorName();
    if (!anchorName.empty()) {
        const std::wstring anchor = AnchorElement(anchorName);
        if (!anchor.empty())
            m_body.Write(L"\r\n" + anchor);
    }
}

void HTMLExportVisitor::ClosePlaced()
{
    --m_body.nesting;
    m_body.Write(L"\r\n</div>");
}

void HTMLExportVisitor::WritePlaced(DrawObject* object, const CRect& box, const std::wstring& picturePath)
{
    OpenPlaced(object, box, {}, {});
    std::wstring href;
    std::wstring target;
    if (const Hyperlink* link = object->GetHyperlink())
        href = m_export.ResolveHyperlink(*link, m_pagePath, target);
    const std::wstring src = EscapeUrlAttribute(GetRelativeUrl(m_pagePath, picturePath));
    const WebExportInfo* settings = object->GetWebExportInfo();
    const std::wstring alt =
        EscapeHtmlAttribute(settings && !settings->useDefaultAltText ? settings->altText : object->GetObjectName());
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
    if (object->IsOverlayEnabled())
        WriteNavOverlay(object);
    ClosePlaced();
}

int32_t HTMLExportVisitor::PageIndex() const
{
    const auto& paths = m_export.GetPagePaths();
    const auto at = std::find(paths.begin(), paths.end(), m_pagePath);
    return at == paths.end() ? -1 : static_cast<int32_t>(at - paths.begin());
}

void HTMLExportVisitor::WriteNavOverlay(DrawObject* object)
{
    NavTreeOptions* options = object->GetNavTreeOptions(false);
    KendrelDoc* document = m_export.GetDocument();
    if (!options || !document)
        return;
    const SiteTreeNavSource site(*document);
    if (!site.HasSiteTree())
        return;
    WebTreeIterator items(&site, *options, NavBarObject::FindPageNode(site, PageIndex()));
    if (items.IsEmpty())
        return;
    m_body.Write(L"\r\n<ul class=\"vt-navpopup\">");
    ++m_body.nesting;
    WriteNavItems(items.GetFirst());
    --m_body.nesting;
    m_body.Write(L"\r\n</ul>");
}

void HTMLExportVisitor::WriteNavItems(const HyperlinkTree* first)
{
    const int codePage = m_export.GetSettings().codePage;
    for (const HyperlinkTree* item = first; item; item = item->GetNextSibling()) {
        std::wstring target;
        const std::wstring href = m_export.ResolveHyperlink(*item, m_pagePath, target);
        // An entry without a title would be an empty link: its address shows.
        const std::wstring& title = item->GetTitle();
        const std::wstring label =
            title.empty() ? href : EncodeHtmlText(GetHtmlEntityMap(), title, codePage);
        std::wstring entry = L"<li>";
        if (href.empty())
            entry += L"<span>" + label + L"</span>";
        else {
            entry += L"<a href=\"" + href + L"\"";
            if (!target.empty())
                entry += L" target=\"" + EscapeHtmlAttribute(target) + L"\"" +
                         (target == L"_blank" ? L" rel=\"noopener\"" : L"");
            entry += L">" + label + L"</a>";
        }
        if (!item->GetFirstChild()) {
            m_body.Write(L"\r\n" + entry + L"</li>");
            continue;
        }
        m_body.Write(L"\r\n" + entry + L"\r\n<ul>");
        ++m_body.nesting;
        WriteNavItems(item->GetFirstChild());
        --m_body.nesting;
        m_body.Write(L"\r\n</ul></li>");
    }
}

bool HTMLExportVisitor::TakePictureAsIs(PictureObject* picture, TakenPicture& taken) const
{
    if (picture->GetTransparencyAttributes() || picture->GetColourMapper() || picture->IsFrameObject())
        return false;
    return TakeFileAsIs(picture, picture->GetResource(), false, taken);
}

bool HTMLExportVisitor::TakeFileAsIs(DrawObject* object, OrvelGDI::DocResource* resource, bool forceGif,
                                     TakenPicture& taken) const
{
    if (!resource || object->HasEnabledEffects() || object->GetBorder() || object->GetDecoration())
        return false;
    if (std::abs(object->GetTotalTransform().GetRotation().GetAngle()) > 1e-9)
        return false;
    const std::string& data = resource->GetResourceData();
    const wchar_t* extension = ExtensionOfPicture(data);
    if (!extension)
        return false;
    // A picture shown much smaller than its pixels is drawn at its size.
    CSize pixels;
    const auto* bitmap = dynamic_cast<const BitmapObject*>(object);
    if (bitmap && bitmap->GetPixelSize(pixels)) {
        const CRect placed = object->GetSpreadBounds();
        const WebExportInfo* settings = object->GetWebExportInfo();
        const int32_t option = settings ? settings->pictureResampleOption : WebExportInfo::kResampleDefault;
        if (!KeepsItsPixels(placed.Width() / 750.0, placed.Height() / 750.0, pixels.cx, pixels.cy, option))
            return false;
    }
    // Copied only in the format the site and the object's own settings ask for.
    std::wstring source = OCFromPath(resource->GetFileName().filename());
    // A picture without a file of its own is named after its content, so its
    // name is the same whatever else an export writes.
    const bool unnamed = source.empty();
    if (unnamed)
        source = std::wstring(L"picture.") + extension;
    PictureExportInfo info;
    info.FillForObject(m_export.GetSettings().pictures, m_export.GetSettings().nameFlags, object->GetWebExportInfo(),
                       source, forceGif, false, false);
    if (info.format != FormatFromExtension(std::wstring(L"x.") + extension))
        return false;
    taken.bytes = &data;
    taken.extension = extension;
    taken.userPlaced = info.userPlaced && !info.fileName.empty();
    taken.folder = info.folderPath;
    if (taken.userPlaced)
        taken.name = info.fileName;
    else if (unnamed && info.fileName.empty())
        taken.name.clear();
    else
        taken.name = WithFileExtension(
            info.fileName.empty() ? MakeWebFileName(m_export.GetSettings().nameFlags, source) : info.fileName, extension);
    return true;
}

std::wstring HTMLExportVisitor::WriteTaken(const TakenPicture& taken)
{
    return taken.userPlaced ? m_export.WriteNamedPicture(*taken.bytes, taken.folder, taken.name, taken.extension)
                            : m_export.WritePicture(*taken.bytes, taken.name, taken.extension);
}

std::wstring HTMLExportVisitor::RenderToPicture(DrawObject* object, CRect& box, const std::wstring& sourceName,
                                                bool keepTransparency,
                                                const std::function<void(OrvelGDI::CRenderContext&)>& draw)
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
    PictureExportInfo info;
    info.FillForObject(m_export.GetSettings().pictures, m_export.GetSettings().nameFlags, object->GetWebExportInfo(),
                       sourceName, false, false, false);
    // A drawing keeps its transparency: GIF has too little of it, so it is
    // written as PNG; JPEG has none and gets a white ground.
    const bool jpeg = info.format == WebPictureOptions::kJpeg && !keepTransparency;
    OrvelGDI::CLtBitmap bitmap;
    if (!bitmap.Create(width, height, 32))
        return {};
    try {
        OrvelGDI::CAlphaBitmapRC rc(bitmap);
        if (jpeg)
            rc.Clear(0xFFFFFFFF);
        rc.SetViewTransform(O2DLtGeneral(scale, 0, -box.left * scale, 0, scale, -box.top * scale));
        rc.SetDrawMode(2);
        rc.PushWorldTransform(placement);
        if (draw)
            draw(rc);
        else
            object->RenderForOutput(rc);
        rc.PopWorldTransform();
        rc.Flush();
    } catch (const std::exception&) {
        return {};
    }
    OrvelGDI::PictureWriteOptions options;
    options.quality = JpegQualityFromPercent(info.jpegCompression, true);
    std::string bytes;
    try {
        bytes = OrvelGDI::PictureCodecs::Write(bitmap, jpeg ? OrvelGDI::PictureFormat::kJPEG : OrvelGDI::PictureFormat::kPNG,
                                               options);
    } catch (const std::exception&) {
        return {};
    }
    const wchar_t* extension = jpeg ? L"jpg" : L"png";
    if (info.userPlaced && !info.fileName.empty()) {
        const bool sameFormat = FormatFromExtension(info.fileName) == FormatFromExtension(std::wstring(L"x.") + extension);
        return m_export.WriteNamedPicture(bytes, info.folderPath,
                                          sameFormat ? info.fileName : WithFileExtension(info.fileName, extension),
                                          extension);
    }
    // Named after its content, so an unchanged object gives the same file on
    // every export.
    return m_export.WritePicture(bytes, {}, extension);
}

int HTMLExportVisitor::VisitPictureObject(Visited<PictureObject> visited)
{
    PictureObject* picture = visited.Get();
    TakenPicture taken;
    if (TakePictureAsIs(picture, taken)) {
        const std::wstring path = WriteTaken(taken);
        if (!path.empty()) {
            WritePlaced(picture, picture->GetSpreadBounds(), path);
            return WALK_SKIP_CHILDREN;
        }
    }
    // Drawn instead; a photo's own format still guides the choice.
    const OrvelGDI::DocResource* resource = picture->GetResource();
    const wchar_t* own = resource ? ExtensionOfPicture(resource->GetResourceData()) : nullptr;
    CRect box;
    const std::wstring drawn = RenderToPicture(picture, box, own ? std::wstring(L"picture.") + own : std::wstring());
    if (!drawn.empty())
        WritePlaced(picture, box, drawn);
    return WALK_SKIP_CHILDREN;
}

int HTMLExportVisitor::VisitAnimatedGIFObject(Visited<AnimatedGIFObject> visited)
{
    // Copied as it is, so that it still moves; drawn (its first picture)
    // only when it is turned or has effects.
    AnimatedGIFObject* gif = visited.Get();
    TakenPicture taken;
    if (TakeFileAsIs(gif, gif->GetResource(), true, taken)) {
        const std::wstring path = WriteTaken(taken);
        if (!path.empty()) {
            WritePlaced(gif, gif->GetSpreadBounds(), path);
            return WALK_SKIP_CHILDREN;
        }
    }
    return VisitDrawObject(visited.As<DrawObject>());
}

int HTMLExportVisitor::VisitGroupObject(Visited<GroupObject> visited)
{
    DrawObject* group = visited.As<DrawObject>().Get();
    const WebExportInfo* settings = group->GetWebExportInfo();
    // The site's default is to optimise, which here publishes the members.
    const int32_t tree = settings ? settings->treeOutputType : WebExportInfo::kTreeDefault;
    const bool single = WebPictureVisitor::IsPictureGroup(*group);
    if (group->HasEnabledEffects()) {
        if (tree == WebExportInfo::kObjects)
            m_export.GetWarnings().AddWarning(
                2, L"A group of objects has to be exported as a single graphic because of the effects applied to "
                   L"the whole group.");
    }
    if (single)
        return VisitDrawObject(visited.As<DrawObject>());
    for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
        AcceptObject(child);
    return WALK_SKIP_CHILDREN;
}

int HTMLExportVisitor::VisitHotSpot(Visited<HotSpot> visited)
{
    auto* spot = visited.Get();
    const Hyperlink* link = spot->GetHyperlink();
    std::wstring target;
    const std::wstring href = link ? m_export.ResolveHyperlink(*link, m_pagePath, target) : std::wstring();
    const CRect box = spot->GetSpreadBounds();
    if (href.empty() || box.IsRectEmpty())
        return WALK_SKIP_CHILDREN;
    std::wstring style = L"left:" + FormatCssPixels(ToPixels(static_cast<long long>(box.left) - m_pageRect.left)) +
                         L";top:" + FormatCssPixels(ToPixels(static_cast<long long>(box.top) - m_pageRect.top)) +
                         L";width:" + FormatCssPixels(ToPixels(box.Width())) +
                         L";height:" + FormatCssPixels(ToPixels(box.Height()));
    // Only the polygon takes clicks.
    const O2DArrayPoint& points = spot->GetPoints();
    if (points.GetSize() >= 3) {
        const O2DLtGeneral placement = spot->GetTotalTransform();
        style += L";clip-path:polygon(";
        for (size_t i = 0; i < points.GetSize(); ++i) {
            const CPoint p = placement.Applied(points[i]);
            style += (i ? L"," : L"") + FormatCssPixels(ToPixels(static_cast<long long>(p.x) - box.left)) + L" " +
                     FormatCssPixels(ToPixels(static_cast<long long>(p.y) - box.top));
        }
        style += L")";
    }
    const std::wstring code = TagCode(spot, style);
    std::wstring anchor = L"<a" + IdAttribute(spot) + L" class=\"vt-obj vt-hotspot\" style=\"" + style + L"\" href=\"" +
                          href + L"\"" + code;
    if (!target.empty())
        anchor += L" target=\"" + EscapeHtmlAttribute(target) + L"\"" + (target == L"_blank" ? L" rel=\"noopener\"" : L"");
    if (!link->GetTitle().empty())
        anchor += L" title=\"" + EscapeHtmlAttribute(link->GetTitle()) + L"\"";
    const std::wstring label = spot->GetObjectName().empty() ? link->GetTitle() : spot->GetObjectName();
    if (!label.empty())
        anchor += L" aria-label=\"" + EscapeHtmlAttribute(label) + L"\"";
    m_body.Write(L"\r\n" + anchor + L"></a>");
    return WALK_SKIP_CHILDREN;
}

int HTMLExportVisitor::VisitDrawObject(Visited<DrawObject> visited)
{
    DrawObject* object = visited.Get();
    CRect box;
    const std::wstring path = RenderToPicture(object, box, {});
    if (!path.empty())
        WritePlaced(object, box, path);
    return WALK_SKIP_CHILDREN;
}

std::wstring HTMLExportVisitor::PublishApplet(JavaAppletObject* applet, const CRect& box)
{
    FileResource* file = applet->GetClassResource();
    const std::wstring path =
        file ? m_export.PublishResourceFile(*file, applet->GetClassOutput().GetOutputFile()) : std::wstring();
    if (path.empty())
        return {};
    // The further files lie beside the class file, where the applet looks.
    WebOutputFile beside;
    beside.SetSavedPath(GetUrlFolder(path));
    for (const auto& resource : applet->GetJavaResources())
        if (resource && m_export.PublishResourceFile(*resource, beside).empty())
            m_export.GetWarnings().AddWarning(4, L"A file the applet on " + m_pagePath + L" needs could not be written.");
    std::wstring element = L"<object type=\"application/x-java-applet\" data=\"" +
                           EscapeUrlAttribute(GetRelativeUrl(m_pagePath, path)) + L"\" width=\"" +
                           std::to_wstring(std::lround(ToPixels(box.Width()))) + L"\" height=\"" +
                           std::to_wstring(std::lround(ToPixels(box.Height()))) + L"\"";
    if (!applet->GetClassName().empty())
        element += L" data-code=\"" + EscapeHtmlAttribute(applet->GetClassName()) + L"\"";
    for (const auto& param : applet->GetParams())
        if (!param->GetName().empty())
            element += L" " + ParamAttributeName(param->GetName()) + L"=\"" + EscapeHtmlAttribute(param->GetValue()) +
                       L"\"";
    return element + L">";
}

int HTMLExportVisitor::VisitJavaAppletObject(Visited<JavaAppletObject> visited)
{
    JavaAppletObject* applet = visited.Get();
    const CRect box = applet->GetSpreadBounds();
    if (box.IsRectEmpty())
        return WALK_SKIP_CHILDREN;
    // The box on the page only stands for the applet: without its class
    // file there is nothing to publish.
    const std::wstring element = PublishApplet(applet, box);
    if (element.empty()) {
        m_export.GetWarnings().AddWarning(4, L"The Java applet on " + m_pagePath +
                                                 L" has no class file that could be written; it was left out.");
        return WALK_SKIP_CHILDREN;
    }
    OpenPlaced(applet, box, L" vt-applet", {});
    m_body.Write(L"\r\n" + element + L"</object>");
    ClosePlaced();
    return WALK_SKIP_CHILDREN;
}

int HTMLExportVisitor::VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> visited)
{
    AnimatedMarqueeObject* marquee = visited.Get();
    const CRect box = marquee->GetSpreadBounds();
    if (box.IsRectEmpty())
        return WALK_SKIP_CHILDREN;
    const int codePage = m_export.GetSettings().codePage;
    const HtmlEntityMap& entities = GetHtmlEntityMap();
    // The applet takes plain addresses (its parameters escape them their own
    // way); the page's attributes take them escaped.
    std::vector<std::wstring> links;
    std::vector<std::wstring> hrefs;
    for (int i = 0; i < marquee->GetHyperlinkCount(); ++i) {
        std::wstring target;
        const Hyperlink* link = marquee->GetHyperlinkAt(i);
        std::wstring href = link ? m_export.ResolveHyperlink(*link, m_pagePath, target) : std::wstring();
        links.push_back(DecodeHtmlText(entities, href));
        hrefs.push_back(std::move(href));
    }
    marquee->WriteAppletParameters(links, codePage);

    OpenPlaced(marquee, box, L" vt-marquee",
               L";overflow:hidden;background-color:" + FormatCssColour(marquee->GetColour().GetRGB()));
    const std::wstring applet = PublishApplet(marquee, box);
    if (applet.empty())
        m_export.GetWarnings().AddWarning(4, L"The marquee on " + m_pagePath +
                                                 L" has no applet file; its messages were published as text.");
    else {
        m_body.Write(L"\r\n" + applet);
        ++m_body.nesting;
    }
    // What a browser without the applet shows: the messages in their colours.
    const auto& messages = marquee->GetMessages();
    for (size_t i = 0; i < messages.size(); ++i) {
        const AnimatedMarqueeParam& message = *messages[i];
        if (message.GetText().empty())
            continue;
        std::wstring text = EncodeHtmlText(entities, message.GetText(), codePage);
        if (i < hrefs.size() && !hrefs[i].empty())
            text = L"<a href=\"" + hrefs[i] + L"\" style=\"color:inherit\">" + text + L"</a>";
        m_body.Write(L"\r\n<p style=\"margin:0;color:" + FormatCssColour(message.GetColour().GetRGB()) + L"\">" + text +
                     L"</p>");
    }
    if (!applet.empty()) {
        --m_body.nesting;
        m_body.Write(L"\r\n</object>");
    }
    ClosePlaced();
    return WALK_SKIP_CHILDREN;
}

int HTMLExportVisitor::VisitSocialNetworkingButton(Visited<SocialNetworkingButton> visited)
{
    SocialNetworkingButton* button = visited.Get();
    CRect box;
    const std::wstring icon = RenderToPicture(button, box, {});
    if (icon.empty())
        return WALK_SKIP_CHILDREN;
    // A button of no service is only its picture.
    if (button->GetLinkTemplate().empty()) {
        WritePlaced(button, box, icon);
        return WALK_SKIP_CHILDREN;
    }
    const std::wstring& site = m_export.GetSettings().baseUrl;
    if (site.empty())
        m_export.GetWarnings().AddWarning(1, L"The share button on " + m_pagePath +
                                                 L" has no address to share: the site's address is not set.");
    const int width = static_cast<int>(std::lround(ToPixels(box.Width())));
    const int height = static_cast<int>(std::lround(ToPixels(box.Height())));
    OpenPlaced(button, box, L" vt-share", {});
    m_body.Write(L"\r\n" + button->BuildShareMarkup(site, m_pagePath, width, height,
                                                     PercentEncodeUnsafe(GetRelativeUrl(m_pagePath, icon))));
    ClosePlaced();
    return WALK_SKIP_CHILDREN;
}

int HTMLExportVisitor::VisitArtTextObject(Visited<ArtTextObject> visited)
{
    ArtTextObject* text = visited.Get();
    CRect box;
    const std::wstring path = RenderToPicture(text, box, {}, text->HasTransparentText());
    if (!path.empty())
        WritePlaced(text, box, path);
    return WALK_SKIP_CHILDREN;
}

int HTMLExportVisitor::VisitPathTextObject(Visited<PathTextObject> visited)
{
    PathTextObject* text = visited.Get();
    CRect box;
    const std::wstring path = RenderToPicture(text, box, {}, text->HasTransparentText());
    if (path.empty())
        return WALK_SKIP_CHILDREN;
    WritePlaced(text, box, path);

    // The linked stretches of every curve's story.
    struct Stretch {
        size_t curve, from, to;
        Kernel::CPtr<Story::CHyperLinkAtt> link;
    };
    std::vector<Stretch> stretches;
    const auto& curves = text->GetCurves();
    for (size_t i = 0; i < curves.size(); ++i) {
        Story::CStory* story = curves[i] ? curves[i]->GetStory() : nullptr;
        if (!story)
            continue;
        TextLinkWalk walk([&](Story::CStory&, size_t from, size_t to, const Story::CHyperLinkAtt& link) {
            stretches.push_back({i, from, to, Kernel::CPtr<Story::CHyperLinkAtt>(new Story::CHyperLinkAtt(link))});
            return 0;
        });
        walk.Run(*story);
    }
    for (const Stretch& stretch : stretches) {
        // The measure collects linked glyphs of that range on every curve: a
        // range another curve links too would take its glyphs as well, so
        // such a link gets no area rather than a wrong one.
        const bool shared = std::any_of(stretches.begin(), stretches.end(), [&](const Stretch& other) {
            return other.curve != stretch.curve && other.from < stretch.to && stretch.from < other.to;
        });
        if (shared) {
            m_export.GetWarnings().AddWarning(1, L"A link in text along a path on " + m_pagePath +
                                                     L" could not be given a click area.");
            continue;
        }
        PathTextBBox glyphs(*text, true, stretch.from, stretch.to);
        if (glyphs.RenderPathText() && glyphs.GetGlyphOutlines().GetPolygonCount() > 0)
            WriteTextLinkArea(text, *stretch.link, glyphs.GetGlyphOutlines());
    }
    return WALK_SKIP_CHILDREN;
}

void HTMLExportVisitor::WriteTextLinkArea(DrawObject* object, const Story::CHyperLinkAtt& link,
                                          const O2DPolyPolygon& glyphs)
{
    std::wstring target;
    const std::wstring href = LinkAddress(link, target);
    if (href.empty())
        return;
    // Each glyph's quadrilateral on the spread.
    const O2DLtGeneral placement = object->GetTotalTransform();
    std::vector<std::vector<CPoint>> quads;
    std::vector<CPoint> all;
    for (size_t p = 0; p < glyphs.GetPolygonCount(); ++p) {
        std::vector<CPoint> quad;
        for (size_t k = 0; k < glyphs.GetPointCount(p); ++k)
            quad.push_back(placement.Applied(glyphs.GetPoints(p)[k]));
        all.insert(all.end(), quad.begin(), quad.end());
        quads.push_back(std::move(quad));
    }
    if (all.empty())
        return;
    CRect area(all[0].x, all[0].y, all[0].x, all[0].y);
    for (const CPoint& point : all)
        area = CRect(std::min(area.left, point.x), std::min(area.top, point.y), std::max(area.right, point.x),
                     std::max(area.bottom, point.y));
    if (area.IsRectEmpty())
        return;
    const auto px = [](long long units) { return FormatCssPixels(ToPixels(units)); };
    // The anchor spans the link and takes no clicks itself; its pieces,
    // one per glyph, do, and clicks on them follow the anchor.
    std::wstring anchor = L"<a class=\"vt-obj vt-textlink\" style=\"left:" +
                          px(static_cast<long long>(area.left) - m_pageRect.left) + L";top:" +
                          px(static_cast<long long>(area.top) - m_pageRect.top) + L";width:" + px(area.Width()) +
                          L";height:" + px(area.Height()) + L"\" href=\"" + href + L"\"";
    if (!target.empty())
        anchor += L" target=\"" + EscapeHtmlAttribute(target) + L"\"" + (target == L"_blank" ? L" rel=\"noopener\"" : L"");
    m_body.Write(L"\r\n" + anchor + L">");
    ++m_body.nesting;
    for (const auto& quad : quads) {
        std::wstring piece = L"<span style=\"clip-path:polygon(";
        for (size_t k = 0; k < quad.size(); ++k)
            piece += (k ? L"," : L"") + px(static_cast<long long>(quad[k].x) - area.left) + L" " +
                     px(static_cast<long long>(quad[k].y) - area.top);
        m_body.Write(L"\r\n" + piece + L")\"></span>");
    }
    --m_body.nesting;
    m_body.Write(L"\r\n</a>");
}

int HTMLExportVisitor::VisitComboboxNavBarObject(Visited<ComboboxNavBarObject> visited)
{
    ComboboxNavBarObject* bar = visited.Get();
    bar->EnsureUpToDate();
    const CRect box = bar->GetSpreadBounds();
    if (box.IsRectEmpty())
        return WALK_SKIP_CHILDREN;
    std::vector<ComboboxNavBarHtml::Option> options;
    if (KendrelDoc* document = m_export.GetDocument()) {
        const SiteTreeNavSource site(*document);
        if (site.HasSiteTree()) {
            NavTreeOptions defaults;
            NavTreeOptions* chosen = bar->GetNavTreeOptions(false);
            WebTreeIterator pages(&site, chosen ? *chosen : defaults, NavBarObject::FindPageNode(site, PageIndex()));
            // Addresses come back written for attributes; the writer escapes
            // them itself for where each lands.
            options = ComboboxNavBarHtml::CollectOptions(
                pages.GetFirst(), pages.GetCurrent(), [&](const HyperlinkTree& entry, std::wstring& target) {
                    return DecodeHtmlText(GetHtmlEntityMap(), m_export.ResolveHyperlink(entry, m_pagePath, target));
                });
        }
    }
    const std::wstring& id = bar->GetObjectID();
    const ComboboxNavBarHtml::Markup markup = ComboboxNavBarHtml::Write(
        id.empty() ? L"navbar" + std::to_wstring(++m_unnamedNavBars) : id, options, bar->GetIncludeButton(),
        bar->GetIndentChildren(), OCResString::TextOr(6493, L"Go"), m_export.GetSettings().codePage);
    OpenPlaced(bar, box, L" vt-navcombo", {});
    if (!markup.script.empty())
        m_body.Write(L"\r\n<script>\r\n" + markup.script + L"</script>");
    m_body.Write(L"\r\n" + markup.body);
    ClosePlaced();
    return WALK_SKIP_CHILDREN;
}
