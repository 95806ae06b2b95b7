// The text frame's part of the page writer: an HTML frame stays text.
#include "web/export/engine/HTMLExportVisitor.h"

#include "objects/text/Frame.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CColour.h"
#include "web/export/engine/FrameHtmlWriter.h"
#include "web/export/engine/HTMLExportTarget.h"
#include "web/site/text/CssText.h"

int HTMLExportVisitor::VisitFrame(Visited<Frame> visited)
{
    Frame* frame = visited.Get();
    if (!frame->IsHtml())
        return VisitDrawObject(visited.As<DrawObject>());
    const CRect box = frame->GetSpreadBounds();
    std::wstring style = L"left:" + FormatCssPixels(ToPixels(static_cast<long long>(box.left) - m_pageRect.left)) +
                         L";top:" + FormatCssPixels(ToPixels(static_cast<long long>(box.top) - m_pageRect.top)) +
                         L";width:" + FormatCssPixels(ToPixels(box.Width())) +
                         L";height:" + FormatCssPixels(ToPixels(box.Height())) + L";" +
                         FrameHtmlWriter::OverflowStyle(frame->GetOverflowOption());
    if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(frame->GetBrushFill()))
        style += L"background-color:" + FormatCssColour(solid->GetColour().GetRGB()) + L";";
    m_body.Write(L"\r\n<div" + IdAttribute(frame) + L" class=\"vt-obj vt-text\" style=\"" + style + L"\">");
    m_body.Write(FrameHtmlWriter::WriteParagraphs(*frame));
    m_body.Write(L"</div>");
    return WALK_SKIP_CHILDREN;
}
