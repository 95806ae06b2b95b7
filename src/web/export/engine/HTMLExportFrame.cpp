// The text frame's part of the page writer: a frame's text stays text.
#include "web/export/engine/HTMLExportVisitor.h"

#include "attributes/Hyperlink.h"
#include "objects/text/Frame.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/story/CColumn.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/story/CHyperLinkAtt.h"
#include "text/HyperLinkAttProxy.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/export/engine/HTMLExportTarget.h"
#include "web/site/files/WebPaths.h"
#include "web/site/text/CssText.h"
#include "web/site/text/WebNames.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <typeinfo>

bool HTMLExportVisitor::CanBeHtmlText(const Frame& frame)
{
    // Shaped and curve frames draw their outline and lay text along it; a
    // mask decoration cuts the text; text flowing round other objects would
    // wrap differently in a browser. Borders, outlines and patterned grounds
    // are drawn behind the text.
    if (typeid(frame) != typeid(Frame) || frame.HasMaskDecoration())
        return false;
    for (int c = 0; c < frame.GetColumnCount(); ++c)
        if (!frame.GetColumn(c)->GetWrapShapes().empty())
            return false;
    // A transparency other than none makes the frame see-through.
    const auto seeThrough = [](const OrvelGDI::CFill* fill) {
        return fill && !dynamic_cast<const OrvelGDI::CTransparencyNone*>(fill);
    };
    if (frame.HasEnabledEffects() || seeThrough(frame.GetBrushTransparency()) || seeThrough(frame.GetPenTransparency()))
        return false;
    // Only moved: a turned, stretched or mirrored frame draws its text so.
    const O2DLtGeneral placement = frame.GetTotalTransform();
    constexpr double kNear = 1e-6;
    return std::abs(placement.GetM11() - 1) < kNear && std::abs(placement.GetM22() - 1) < kNear &&
           std::abs(placement.GetM12()) < kNear && std::abs(placement.GetM21()) < kNear;
}

bool HTMLExportVisitor::NeedsLookPicture(const Frame& frame)
{
    if (frame.GetBorder() || frame.GetDecoration())
        return true;
    const OrvelGDI::CFill* pen = frame.GetPenFill();
    if (pen && !dynamic_cast<const OrvelGDI::CFillNone*>(pen))
        return true;
    const OrvelGDI::CFill* brush = frame.GetBrushFill();
    return brush && !dynamic_cast<const OrvelGDI::CFillNone*>(brush) && !dynamic_cast<const OrvelGDI::CFillSolid*>(brush);
}

std::wstring HTMLExportVisitor::ClassFor(wchar_t kind, const std::wstring& declarations)
{
    return m_export.CssClass(kind, declarations);
}

std::wstring HTMLExportVisitor::LinkAddress(const Story::CHyperLinkAtt& textLink, std::wstring& target)
{
    Hyperlink link;
    const std::wstring& address = textLink.GetAddress();
    switch (textLink.GetType()) {
    case Story::CHyperLinkAtt::kURL: link.SetURL(address); break;
    case Story::CHyperLinkAtt::kEmail: link.SetEmail(address); break;
    case Story::CHyperLinkAtt::kAnchor: link.SetAnchor(address); break;
    case Story::CHyperLinkAtt::kPage: {
        // The page's index; anything else leads nowhere.
        if (address.empty() || address.size() > 9 ||
            !std::all_of(address.begin(), address.end(), [](wchar_t c) { return std::iswdigit(c); }))
            return {};
        link.SetPage(static_cast<int32_t>(std::stol(address)));
        break;
    }
    case HyperLinkAttProxy::kLinkFile: {
        // A file the text links to is published beside the site, as an
        // object's file link is.
        const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(&textLink);
        if (!proxy || !proxy->GetFile().GetResource())
            return {};
        const WebOutputFile& output = proxy->GetFile().GetOutputFile();
        link.SetFile(proxy->GetFile().GetResource().get(), output.GetSavedPath());
        link.SetOutputFile(output);
        break;
    }
    default: return {};
    }
    if (!textLink.GetTarget().empty()) {
        HyperlinkTarget where;
        where.SetFromTargetString(textLink.GetTarget());
        link.SetTarget(where);
    }
    return m_export.ResolveHyperlink(link, m_pagePath, target);
}

int HTMLExportVisitor::VisitFrame(Visited<Frame> visited)
{
    Frame* frame = visited.Get();
    if (m_export.GetSettings().textAsPictures || !CanBeHtmlText(*frame))
        return VisitDrawObject(visited.As<DrawObject>());
    // The frame's look is a picture behind its text, without the text.
    const bool withLook = NeedsLookPicture(*frame);
    if (withLook) {
        CRect lookBox;
        const std::wstring look = RenderToPicture(frame, lookBox, {}, true, [frame](OrvelGDI::CRenderContext& rc) {
            const CSize size = frame->GetObjectSize();
            CRect area(0, 0, size.cx, size.cy);
            area.NormalizeRect();
            frame->DrawBorder(rc, true, area);
            if (!frame->IsHtml())
                frame->RenderDecoration(rc, true);
            frame->DrawFillAndLine(rc);
            frame->DrawBorder(rc, false, area);
            if (!frame->IsHtml())
                frame->RenderDecoration(rc, false);
        });
        if (look.empty())
            return VisitDrawObject(visited.As<DrawObject>());
        m_body.Write(L"\r\n<img class=\"vt-obj\" src=\"" + EscapeUrlAttribute(GetRelativeUrl(m_pagePath, look)) +
                     L"\" alt=\"\" style=\"left:" +
                     FormatCssPixels(ToPixels(static_cast<long long>(lookBox.left) - m_pageRect.left)) + L";top:" +
                     FormatCssPixels(ToPixels(static_cast<long long>(lookBox.top) - m_pageRect.top)) + L";width:" +
                     FormatCssPixels(ToPixels(lookBox.Width())) + L";height:" +
                     FormatCssPixels(ToPixels(lookBox.Height())) + L"\">");
    }
    const CRect box = frame->GetSpreadBounds();
    std::wstring style = L"left:" + FormatCssPixels(ToPixels(static_cast<long long>(box.left) - m_pageRect.left)) +
                         L";top:" + FormatCssPixels(ToPixels(static_cast<long long>(box.top) - m_pageRect.top)) +
                         L";width:" + FormatCssPixels(ToPixels(box.Width())) +
                         L";height:" + FormatCssPixels(ToPixels(box.Height())) + L";" +
                         FrameHtmlWriter::OverflowStyle(frame->GetOverflowOption());
    if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(frame->GetBrushFill()); solid && !withLook)
        style += L"background-color:" + FormatCssColour(solid->GetColour().GetRGB()) + L";";
    const std::wstring code = TagCode(frame, style);
    m_body.Write(L"\r\n<div" + IdAttribute(frame) + L" class=\"vt-obj vt-text\" style=\"" + style + L"\"" + code + L">");
    WriteInsideCode(frame);
    m_body.Write(FrameHtmlWriter::WriteParagraphs(*frame, *this));
    m_body.Write(L"</div>");
    return WALK_SKIP_CHILDREN;
}
