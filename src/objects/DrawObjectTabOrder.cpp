// The tab order of web-form controls: which objects take part in it, and the
// numbered badge the design view shows on each.
#include "objects/DrawObject.h"

#include "attributes/WebExportInfo.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <string>

using namespace OrvelGDI;

namespace {

// The desktop's caption colours as the badge has always used them: the active
// caption's blue and its black text.
constexpr COLORREF kActiveCaption = 0xD1B499; // RGB(153, 180, 209)
constexpr COLORREF kCaptionText = 0x000000;
constexpr double kBadgeFontHeight = 12000;    // 12 points
constexpr int32_t kBadgeInset = 250;
constexpr double kBadgeLineWidth = 500;
const wchar_t* const kBadgeFontFamily = L"Sans";

} // namespace

CRect DrawObject::TabBadgeRect(CRenderContext* rc, const CRect& visible)
{
    CTextExtent extent;
    const CGDIFont font(kBadgeFontFamily, kBadgeFontHeight);
    if (rc) {
        extent = rc->MeasureString(font, L"XXX");
    } else {
        CAlphaBitmapRC scratch(1, 1);
        extent = scratch.MeasureString(font, L"XXX");
    }
    CRect badge(visible.left, visible.top, visible.left + static_cast<int32_t>(extent.width + 0.5),
                visible.top + static_cast<int32_t>(extent.Height() + 0.5));
    badge.DeflateRect(kBadgeInset, kBadgeInset);
    return badge;
}

bool DrawObject::IsTabbable()
{
    const bool groupAsPicture = IsGroup() && m_webExportInfo &&
                                m_webExportInfo->treeOutputType == WebExportInfo::kSingleGraphic;
    if (!TakesTabOrder() && !groupAsPicture)
        return false;
    if (GetWebForm())
        return true;
    DrawObject* mergeArea = GetMergeArea();
    return mergeArea && mergeArea->IsECommerceMergeForm();
}

int DrawObject::DrawTabOrderBadge(CRenderContext& rc)
{
    if (rc.GetDrawMode() != 0)
        return rc.GetDrawMode();
    if (!HintsShow(rc))
        return 0;
    if (m_tabBadge.IsRectNull())
        m_tabBadge = TabBadgeRect(&rc, GetVisibleBBox(true));
    if (m_tabOrder < 1)
        return 0;
    const bool active = IsTabbable() && m_webFormInfo && m_webFormInfo->active;
    const CRGBColour fillColour(active ? kActiveCaption : kCaptionText);
    const CRGBColour textColour(active ? kCaptionText : kActiveCaption);
    rc.PushPen(CGDIPen(textColour, kBadgeLineWidth));
    rc.PushBrush(CGDIBrush(fillColour));
    rc.Rectangle(m_tabBadge.left, m_tabBadge.top, m_tabBadge.right, m_tabBadge.bottom);
    rc.PopBrush();
    rc.PushBrush(CGDIBrush(textColour));
    rc.DrawStringCentred(CGDIFont(kBadgeFontFamily, kBadgeFontHeight, active), O2DDblRect(m_tabBadge),
                         std::to_wstring(m_tabOrder));
    rc.PopBrush();
    rc.PopPen();
    return 0;
}
