// The zoom commands of the view command target.
#include "view/ViewCmdTarget.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileModel.h"
#include "platform/classlib/CCmdUI.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCUnit.h"
#include "view/IViewTool.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

bool SameText(const std::wstring& a, const wchar_t* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return i == a.size() && !b[i];
}

} // namespace

void ViewCmdTarget::SetZoomPercent(int percent)
{
    KendrelView* view = GetView();
    if (percent < 1 || !view)
        return;
    view->SetZoom(percent, 100);
    const CRect v = view->GetVisibleRect();
    CRect a = v;
    if (IViewTool* tool = view->GetCurrentViewTool())
        tool->AdjustZoomRect(a);
    const CPoint shift = a.CenterPoint() - v.CenterPoint();
    if (shift != CPoint(0, 0))
        view->SetScrollPosition(O2DDblPoint(v.left + shift.x, v.top + shift.y));
}

void ViewCmdTarget::ZoomToRectWithMargin(CRect rect)
{
    KendrelView* view = GetView();
    if (!view)
        return;
    const CSize margin = view->ClientToPaper(CSize(4, 4));
    double zx = 0, zy = 0;
    view->GetZoomForRect(rect, zx, zy);
    const double zoom = view->GetZoom();
    const int32_t mx = zx > 0 ? static_cast<int32_t>(margin.cx * zoom / zx) : margin.cx;
    const int32_t my = zy > 0 ? static_cast<int32_t>(margin.cy * zoom / zy) : margin.cy;
    rect.InflateRect(mx, my);
    view->SetZoomToRect(rect, false);
}

CRect ViewCmdTarget::GetSelectionUnion() const
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    CRect all;
    if (!selection || !engine)
        return all;
    for (Spread* spread = selection->GetFirstParent(); spread; spread = selection->GetNextParent(spread)) {
        const CRect bounds = selection->GetBoundingRect(spread);
        const CRect placed = engine->GetSpreadToViewTransform(spread).Applied(bounds).Normalized();
        if (all.IsRectEmpty())
            all = placed;
        else
            all.UnionRect(all, placed);
    }
    return all.Normalized();
}

void ViewCmdTarget::ApplyZoomText(const std::wstring& text)
{
    if (SameText(text, L"Full Page")) {
        OnFullPage();
        return;
    }
    if (SameText(text, L"Page Width")) {
        OnPageWidth();
        return;
    }
    if (SameText(text, L"Selected Objects")) {
        OnZoomSelection();
        return;
    }
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value) || value >= 1e6)
        return;
    SetZoomPercent(static_cast<int>(value));
}

std::wstring ViewCmdTarget::FormatZoom(double percent)
{
    return OCUnit(percent, OCUnit::UnitId(9)).Format(OCUnit::UnitId(9));
}

void ViewCmdTarget::OnZoomIn()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    CRect r = view->GetVisibleRect();
    r.DeflateRect(r.Width() / 10, r.Height() / 10);
    if (IViewTool* tool = view->GetCurrentViewTool())
        tool->AdjustZoomRect(r);
    view->SetZoomToRect(r, false);
}

void ViewCmdTarget::OnZoomOut()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    CRect r = view->GetVisibleRect();
    r.InflateRect(r.Width() / 8, r.Height() / 8);
    if (IViewTool* tool = view->GetCurrentViewTool())
        tool->AdjustZoomRect(r);
    view->SetZoomToRect(r, false);
}

void ViewCmdTarget::OnZoomPreset(uint32_t id)
{
    static constexpr int kPercents[] = {50, 75, 100, 200, 400, 800};
    SetZoomPercent(kPercents[id - kCmdZoom50]);
}

void ViewCmdTarget::OnUpdateEnabled(CCmdUI* ui)
{
    ui->Enable(true);
}

void ViewCmdTarget::OnFullPage()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    if (!view->IsPageView())
        SetZoomPercent(100);
    else
        view->ZoomToFit(true);
}

void ViewCmdTarget::OnUpdateFullPage(CCmdUI* ui)
{
    KendrelView* view = GetView();
    ui->Enable(view && view->IsPageView());
    ui->SetCheck(view && view->IsTiledExtent() ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::OnPageWidth()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    if (!view->IsPageView()) {
        SetZoomPercent(250);
        return;
    }
    Spread* spread = view->GetCurrentSpread();
    if (!spread || !GetTileEngine())
        return;
    const CRect c = view->GetEffectiveClientRect();
    if (c.Width() <= 0)
        return;
    const CRect p = GetTileEngine()->GetSpreadToViewTransform(spread).Applied(spread->GetPagesRect()).Normalized();
    const int32_t y = view->GetVisibleRect().CenterPoint().y;
    const int32_t h = static_cast<int32_t>(static_cast<int64_t>(c.Height()) * p.Width() / c.Width() / 2);
    CRect z(p.left, y - h, p.right, y + h);
    const CRect s = GetSelection() && !GetSelection()->IsEmpty() ? GetSelectionUnion() : CRect();
    if (!s.IsRectEmpty()) {
        // Centre the selection, within the page: the second bound wins on a
        // page shorter than the target.
        int32_t top = (z.top - z.bottom + s.top + s.bottom) / 2;
        top = std::max(top, p.top);
        top = std::min(top, p.bottom - z.Height());
        z.OffsetRect(0, top - z.top);
    }
    ZoomToRectWithMargin(z);
}

void ViewCmdTarget::OnUpdatePageWidth(CCmdUI* ui)
{
    ui->Enable(GetView() && GetView()->IsPageView());
}

void ViewCmdTarget::OnZoomSelection()
{
    if (!GetSelection() || GetSelection()->IsEmpty())
        return;
    const CRect all = GetSelectionUnion();
    if (!all.IsRectEmpty())
        ZoomToRectWithMargin(all);
}

void ViewCmdTarget::OnUpdateZoomSelection(CCmdUI* ui)
{
    ui->Enable(GetSelection() && !GetSelection()->IsEmpty());
    ui->SetCheck(CCmdUI::Unchecked);
}

void ViewCmdTarget::OnZoomCurrent()
{
    if (!GetSelection() || GetSelection()->IsEmpty())
        OnFullPage();
    else
        OnZoomSelection();
}

void ViewCmdTarget::OnUpdateZoomCurrent(CCmdUI* ui)
{
    if (!GetSelection() || GetSelection()->IsEmpty())
        OnUpdateFullPage(ui);
    else
        OnUpdateZoomSelection(ui);
}

void ViewCmdTarget::OnUpdateZoomCombo(CCmdUI* ui)
{
    ui->Enable(true);
    if (KendrelView* view = GetView())
        ui->SetText(FormatZoom(view->GetZoom(100)));
}

void ViewCmdTarget::OnMultiPageSelect(int rows, int columns)
{
    TileEngine* engine = GetTileEngine();
    KendrelView* view = GetView();
    if (!engine || !view)
        return;
    if (rows != 0 || columns != 0) {
        const int mode = engine->GetViewMode();
        if (mode != TileEngine::kModeMultiPage && mode != TileEngine::kModePrintPreview)
            engine->OnViewMode(TileEngine::kCmdMultiPage);
        engine->SetMultiPageGrid(std::max(rows, 1), std::max(columns, 1));
    } else if (engine->GetViewMode() != TileEngine::kModeSingle) {
        engine->OnViewMode(TileEngine::kCmdNormalPage);
    }
    view->RecalcLayout();
    view->ResizeBackBuffer(true);
    if (GetDocument())
        GetDocument()->OnHint(TileEngine::kHintCurrentPage, nullptr, nullptr);
}

std::wstring ViewCmdTarget::MultiPageCaption(int rows, int columns)
{
    if (rows == 0 && columns == 0)
        return L"Normal View";
    return std::to_wstring(rows) + L" x " + std::to_wstring(columns);
}
