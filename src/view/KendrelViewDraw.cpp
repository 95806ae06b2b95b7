// Drawing, invalidation, layout and scrolling of the page view.
#include "view/KendrelView.h"

#include "document/MasterPageDraw.h"
#include "document/MasterProxy.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/core/SpreadRect.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileModel.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CScreenRC.h"
#include "view/IViewHost.h"
#include "view/IViewTool.h"
#include "view/ViewHints.h"

#include <algorithm>
#include <cmath>

namespace {

// Clears a flag however the scope ends.
struct FlagGuard {
    bool& flag;
    ~FlagGuard() { flag = false; }
};

} // namespace

CRect KendrelView::PaperToClientRect(const CRect& paper) const
{
    const O2DLtGeneral toClient = GetPaperToClient();
    O2DDblPoint a(paper.left, paper.top), b(paper.right, paper.bottom);
    toClient.ApplyTo(a);
    toClient.ApplyTo(b);
    return CRect(static_cast<int32_t>(std::floor(std::min(a.x, b.x))), static_cast<int32_t>(std::floor(std::min(a.y, b.y))),
                 static_cast<int32_t>(std::ceil(std::max(a.x, b.x))), static_cast<int32_t>(std::ceil(std::max(a.y, b.y))));
}

CRect KendrelView::ClientToPaperRect(const CRect& client) const
{
    const O2DDblPoint a = ClientToPaper(O2DDblPoint(client.left, client.top));
    const O2DDblPoint b = ClientToPaper(O2DDblPoint(client.right, client.bottom));
    return CRect(static_cast<int32_t>(std::floor(a.x)), static_cast<int32_t>(std::floor(a.y)),
                 static_cast<int32_t>(std::ceil(b.x)), static_cast<int32_t>(std::ceil(b.y)));
}

// --- Painting ---

void KendrelView::PrepareRenderContext(OrvelGDI::CRenderContext& rc) const
{
    rc.SetViewTransform(GetPaperToClient());
    rc.SetTextQuality(OrvelGDI::CRenderContext::kScreenQuality);
    rc.SetAllowSubsampled(true);
    if (GetAppSettingBool(L"Crop Preview", false)) {
        rc.SetDrawMode(kRenderModeCropPreview);
        rc.SetRCFlag(kRenderSpecialChars, false);
        rc.SetRCFlag(kRenderSpaces, false);
    } else if (GetAppSettingBool(L"Clean Design", false) && GetAppSettingBool(L"Clean Design Hide Spaces", false)) {
        rc.SetRCFlag(kRenderSpecialChars, false);
        rc.SetRCFlag(kRenderSpaces, false);
    } else {
        rc.SetDrawMode(kRenderModeNormal);
        rc.SetRCFlag(kRenderSpecialChars, m_showSpecial);
        rc.SetRCFlag(kRenderSpaces, m_showSpaces);
    }
    rc.SetRCFlag(kRenderNoFocus, m_host && !m_host->HasFocus());
}

void KendrelView::RenderRegion(OrvelGDI::CRenderContext& rc, const CRect& client)
{
    // The clip is whole device pixels, so neighbouring regions meet without
    // a seam; the region is painted over first so that what was there
    // before cannot show through antialiased edges.
    const O2DLtGeneral toPaper = GetPaperToClient().GetInverse();
    O2DDblPoint a(client.left, client.top), b(client.right, client.bottom);
    toPaper.ApplyTo(a);
    toPaper.ApplyTo(b);
    rc.PushClipRect(a.x, a.y, b.x, b.y);
    const uint32_t rgb = m_tileEngine->GetPasteboardBaseColour();
    rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF))));
    rc.Rectangle(a.x - 1, a.y - 1, b.x + 1, b.y + 1);
    rc.PopBrush();
    m_tileEngine->DrawBackground(rc);
    m_tileEngine->DrawSpreads(rc);
    rc.PopClipArea();
}

void KendrelView::UpdateBackBuffer()
{
    if (!m_backBuffer || !m_tileEngine)
        return;
    std::vector<CRect> regions = m_backBuffer->GetInvalidRegions();
    m_backBuffer->RemoveInvalidRegions();
    if (regions.empty())
        return;
    PrepareRenderContext(*m_backBuffer);
    for (const CRect& r : regions)
        RenderRegion(*m_backBuffer, r);
    m_backBuffer->Flush();
}

void KendrelView::OnDraw(const CRect& clipIn)
{
    if (m_painting || IsBusy())
        return;
    m_painting = true;
    FlagGuard guard{m_painting};
    if (m_deferredLayout) {
        m_deferredLayout = false;
        ResizeBackBuffer(false);
        RecalcLayout();
    }
    CRect clip = clipIn;
    clip.IntersectRect(clip, CRect(0, 0, m_backBuffer->GetWidth(), m_backBuffer->GetHeight()));
    std::unique_ptr<OrvelGDI::CAlphaBitmapRC> overlay;
    {
        KendrelDoc::Lock lock(m_document->GetLock());
        UpdateBackBuffer();
        if (m_active && m_tool && !clip.IsRectEmpty()) {
            overlay = std::make_unique<OrvelGDI::CAlphaBitmapRC>(std::max(m_backBuffer->GetWidth(), 1),
                                                                 std::max(m_backBuffer->GetHeight(), 1));
            PrepareRenderContext(*overlay);
            m_tool->DrawFeedback(*overlay);
            overlay->Flush();
        }
    }
    Blend(overlay.get(), clip);
    m_painting = false;
    FlushDeferredInvalidation();
}

void KendrelView::Blend(const OrvelGDI::CAlphaBitmapRC* overlayIn, const CRect& clip)
{
    auto* overlay = const_cast<OrvelGDI::CAlphaBitmapRC*>(overlayIn);
    const int w = m_backBuffer->GetWidth();
    const uint8_t* back = m_backBuffer->GetBits();
    const int backStride = m_backBuffer->GetStride();
    const uint8_t* over = overlay ? overlay->GetBits() : nullptr;
    const int overStride = overlay ? overlay->GetStride() : 0;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(back + ptrdiff_t(y) * backStride);
        uint32_t* dst = m_frame.data() + ptrdiff_t(y) * w;
        if (!over) {
            std::copy(src + clip.left, src + clip.right, dst + clip.left);
            continue;
        }
        const auto* ov = reinterpret_cast<const uint32_t*>(over + ptrdiff_t(y) * overStride);
        for (int x = clip.left; x < clip.right; ++x) {
            const uint32_t o = ov[x];
            const uint32_t alpha = o >> 24;
            if (alpha == 0) {
                dst[x] = src[x] & 0xFFFFFF;
                continue;
            }
            const uint32_t s = src[x];
            const uint32_t keep = 255 - alpha;
            // The overlay is premultiplied.
            const uint32_t r = ((o >> 16) & 0xFF) + (((s >> 16) & 0xFF) * keep + 127) / 255;
            const uint32_t g = ((o >> 8) & 0xFF) + (((s >> 8) & 0xFF) * keep + 127) / 255;
            const uint32_t b = (o & 0xFF) + ((s & 0xFF) * keep + 127) / 255;
            dst[x] = (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
        }
    }
}

void KendrelView::RenderSnapshot(OrvelGDI::CRenderContext& rc)
{
    if (!m_tileEngine)
        return;
    KendrelDoc::Lock lock(m_document->GetLock());
    PrepareRenderContext(rc);
    RenderRegion(rc, CRect(0, 0, rc.GetWidth(), rc.GetHeight()));
    rc.Flush();
}

void KendrelView::ResizeBackBuffer(bool update)
{
    if (m_deferredLayout)
        return;
    const int w = std::max(GetClientWidth(), 1);
    const int h = std::max(GetClientHeight(), 1);
    if (!m_backBuffer || m_backBuffer->GetWidth() != w || m_backBuffer->GetHeight() != h) {
        m_backBuffer = std::make_unique<OrvelGDI::CScreenRC>(w, h);
        m_backBuffer->SetAllowFastBitmapBlend(true);
        // Pictures load finer levels on the document's worker and the view
        // repaints them when it is done: painting never waits for decoding.
        m_backBuffer->SetAllowThreadedLoad(true);
        m_frame.assign(size_t(w) * h, 0);
        m_backBuffer->AddInvalidRegion(CRect(0, 0, w, h));
    }
    if (update)
        InvalidateAll(true);
}

// --- Invalidation ---

void KendrelView::InvalidatePaperRect(const CRect& client, bool throughTool, bool /*erase*/)
{
    if (m_deferredLayout || !m_backBuffer)
        return;
    if (throughTool)
        RemoveInvalidRegions();
    m_backBuffer->AddInvalidRegion(client);
}

void KendrelView::InvalidateAll(bool throughTool)
{
    const CRect client(0, 0, GetClientWidth(), GetClientHeight());
    InvalidatePaperRect(client, throughTool, true);
    if (m_tool)
        m_tool->OnInvalidate();
    if (m_host)
        m_host->InvalidateWindow(client);
}

void KendrelView::InvalidateClientRect(const CRect& client)
{
    if (m_painting) {
        m_deferredRects.push_back(client);
        return;
    }
    if (!m_deferredLayout && m_backBuffer)
        m_backBuffer->AddInvalidRegion(client);
    if (m_host)
        m_host->InvalidateWindow(client);
}

void KendrelView::FlushDeferredInvalidation()
{
    std::vector<CRect> rects;
    rects.swap(m_deferredRects);
    for (const CRect& r : rects)
        InvalidateClientRect(r);
}

void KendrelView::RemoveInvalidRegions()
{
    if (m_backBuffer)
        m_backBuffer->RemoveInvalidRegions();
}

bool KendrelView::IsSpreadShown(const Spread* spread) const
{
    if (!spread || !m_tileEngine || !m_tileEngine->GetModel())
        return false;
    return m_tileEngine->GetModel()->IsSpreadPlaced(spread);
}

Spread* KendrelView::SpreadOf(DrawObject* object)
{
    return object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
}

void KendrelView::InvalidateObjectArea(DrawObject* object, const CRect& rect)
{
    Spread* spread = SpreadOf(object);
    if (!spread || !m_tileEngine)
        return;
    Spread* first = m_tileEngine->GetModel() ? m_tileEngine->GetModel()->GetSpreadAt(0) : nullptr;
    if (!first)
        return;
    if (spread->IsMasterSpread() && !first->IsMasterSpread())
        InvalidateMasterArea(spread, rect);
    else if (IsSpreadShown(spread))
        InvalidateSpreadArea(spread, rect);
}

void KendrelView::InvalidateSpreadArea(Spread* spread, const CRect& rect)
{
    if (!m_tileEngine || !spread || GetCurrentSpreadIndex() < 0)
        return;
    Spread* first = m_tileEngine->GetModel() ? m_tileEngine->GetModel()->GetSpreadAt(0) : nullptr;
    if (!first || first->IsMasterSpread() != spread->IsMasterSpread())
        return;
    const CRect onPasteboard = m_tileEngine->GetSpreadToViewTransform(spread).Applied(rect).Normalized();
    CRect client = PaperToClientRect(onPasteboard);
    client.right += 1;
    client.bottom += 1;
    InvalidateClientRect(client);
}

void KendrelView::InvalidateMasterArea(Spread* master, const CRect& rect)
{
    TileModel* model = m_tileEngine ? m_tileEngine->GetModel() : nullptr;
    if (!model || !master)
        return;
    for (int i = 0, n = model->GetSpreadCount(); i < n; ++i) {
        Spread* spread = model->GetSpreadAt(i);
        if (!spread || !model->IsSpreadPlaced(spread))
            continue;
        const O2DLtGeneral place = m_tileEngine->GetSpreadToViewTransform(spread);
        for (int p = 0, pages = spread->GetPageCount(); p < pages; ++p) {
            if (!spread->FindLayerWithMaster(master, p))
                continue;
            CRect pageRect;
            CPoint offset;
            if (!MasterPageDraw::GetMasterPlacement(pageRect, offset, m_document, *spread, *spread->GetPage(p),
                                                    nullptr))
                continue;
            CRect onSpread = rect;
            onSpread.OffsetRect(offset.x, offset.y);
            CRect client = PaperToClientRect(place.Applied(onSpread).Normalized());
            client.right += 1;
            client.bottom += 1;
            InvalidateClientRect(client);
        }
    }
}

void KendrelView::InvalidateArea(const SpreadRect& area)
{
    if (area.GetSpread()) {
        if (area.GetSpread()->IsMasterSpread() && GetCurrentSpread() && !GetCurrentSpread()->IsMasterSpread())
            InvalidateMasterArea(area.GetSpread(), area.GetRect());
        else if (IsSpreadShown(area.GetSpread()))
            InvalidateSpreadArea(area.GetSpread(), area.GetRect());
        return;
    }
    InvalidateArea(area.GetRect());
}

void KendrelView::InvalidateArea(const CRect& paperArea)
{
    CRect client = PaperToClientRect(paperArea.Normalized());
    client.right += 1;
    client.bottom += 1;
    InvalidateClientRect(client);
}

void KendrelView::InvalidateObject(DrawObject* object)
{
    if (!object)
        return;
    if (m_tileEngine) {
        const CRect bounds = object->GetTotalTransform().Applied(object->GetVisibleBBox()).Normalized();
        InvalidateObjectArea(object, bounds);
    }
    if (m_masterProxy && m_masterProxy->GetSelection().Contains(object))
        EndMasterEdit();
}

void KendrelView::InvalidateObjects(const Selection* selection)
{
    if (!selection)
        return;
    for (const Selection::Entry& e : selection->GetEntries())
        InvalidateObject(e.object);
}

// --- Layout and scrolling ---

bool KendrelView::IsTiledExtent() const
{
    if (!m_tileEngine || !m_tileEngine->GetModel() || !IsZoomToFit())
        return false;
    return GetZoomRect() == m_tileEngine->GetModel()->GetExtent().Normalized();
}

void KendrelView::ZoomToFit(bool fit)
{
    if (fit && m_tileEngine && m_tileEngine->GetModel()) {
        SetZoomToRect(m_tileEngine->GetModel()->GetExtent(), true);
        m_viewRect = GetZoomRect();
    } else {
        m_viewRect.SetRectEmpty();
    }
}

void KendrelView::RecalcLayout()
{
    // A view never laid out starts by showing everything.
    const bool wasFit = IsTiledExtent() || GetPaperRect().IsRectEmpty();
    TileModel* model = m_tileEngine ? m_tileEngine->GetModel() : nullptr;
    if (!model)
        return;
    const CRect extent = model->GetExtent().Normalized();
    // A margin of pasteboard round the spreads, so they can scroll into the middle.
    CRect paper = extent;
    paper.InflateRect(extent.Width() / 2 + 1, extent.Height() / 2 + 1);
    SetPaperRect(paper);
    UpdateZoomRange(1, 5000, 100);
    SetBarVisible(0, kBarWhenNeeded);
    SetBarVisible(1, kBarWhenNeeded);
    if (wasFit) {
        ZoomToFit(true);
    } else {
        CRect target = extent;
        if (Spread* spread = GetCurrentSpread())
            target = m_tileEngine->GetSpreadToViewTransform(spread).Applied(spread->GetPagesRect()).Normalized();
        const CPoint corner = PaperToClient(target.TopLeft());
        if (!GetEffectiveClientRect().PtInRect(corner)) {
            const CRect visible = GetVisibleRect();
            CRect shown;
            shown.IntersectRect(target, visible);
            int32_t dx = 0, dy = 0;
            if (shown.Width() < visible.Width() / 5)
                dx = target.CenterPoint().x - visible.CenterPoint().x;
            if (shown.Height() < visible.Height() / 5)
                dy = target.CenterPoint().y - visible.CenterPoint().y;
            if (dx || dy)
                ScrollBy(dx, dy);
        }
    }
    UpdateRulerPage();
    InvalidateAll(true);
}

void KendrelView::GoToPage(int pageNumber)
{
    if (!m_tileEngine)
        return;
    m_tileEngine->GoToPage(pageNumber);
    if (Spread* spread = GetCurrentSpread()) {
        CRect r = m_tileEngine->GetSpreadToViewTransform(spread).Applied(spread->GetPagesRect()).Normalized();
        r.InflateRect(r.Width() / 20, r.Height() / 20);
        SetZoomToRect(r, true);
    }
}

void KendrelView::ShowObject(DrawObject* object)
{
    Spread* spread = SpreadOf(object);
    if (!spread || !m_tileEngine)
        return;
    if (spread != GetCurrentSpread())
        m_tileEngine->ShowSpread(spread);
    const CRect onPaper = m_tileEngine->GetSpreadToViewTransform(spread).Applied(object->GetSpreadBounds()).Normalized();
    CRect shown;
    shown.IntersectRect(onPaper, GetVisibleRect());
    if (shown != onPaper)
        SetScrollCenter(O2DDblPoint(onPaper.CenterPoint()));
}

void KendrelView::ScrollBy(int32_t dx, int32_t dy)
{
    const O2DDblPoint s = GetScrollPosition();
    SetScrollPosition({s.x + dx, s.y + dy});
}

CRect KendrelView::GetClientRectUnzoomed() const
{
    const CSize size = ClientToPaper(CSize(GetClientWidth(), GetClientHeight()));
    const double zoom = GetZoom();
    return CRect(0, 0, static_cast<int32_t>(size.cx * zoom), static_cast<int32_t>(size.cy * zoom));
}

bool KendrelView::RunPageManager(bool /*masters*/)
{
    return false;
}

void KendrelView::OnViewChanged()
{
    const double zoom = GetZoom();
    const O2DDblPoint scroll = GetScrollPosition();
    if (m_tileEngine) {
        const ViewScale scale{std::max(1, static_cast<int>(std::lround(zoom * 1000))), 1000};
        m_tileEngine->SetViewScale(scale, scale);
    }
    if (m_lastZoom != zoom) {
        m_lastZoom = zoom;
        m_lastScroll = scroll;
        OnZoomChanged();
        return;
    }
    // Paper units moved, in client pixels (the scroll position is the
    // client's top left, so the picture moves the other way).
    const O2DLtGeneral toClient = GetPaperToClient();
    O2DDblPoint was = m_lastScroll;
    toClient.ApplyTo(was);
    m_lastScroll = scroll;
    const double fx = was.x, fy = was.y;
    const int dx = static_cast<int>(std::lround(fx)), dy = static_cast<int>(std::lround(fy));
    if (std::abs(fx - dx) > 0.01 || std::abs(fy - dy) > 0.01) {
        OnZoomChanged();
        return;
    }
    OnScrolled(dx, dy);
}

void KendrelView::OnScrolled(int dx, int dy)
{
    if ((dx || dy) && !m_deferredLayout && m_backBuffer) {
        // The picture moves along and the strips it uncovers become invalid;
        // past a whole client width or height all of it is.
        m_backBuffer->Scroll(dx, dy);
        const int w = GetClientWidth(), h = GetClientHeight();
        if (std::abs(dx) >= w || std::abs(dy) >= h) {
            RemoveInvalidRegions();
            InvalidatePaperRect(CRect(0, 0, w, h), false, true);
        }
        if (m_host)
            m_host->InvalidateWindow(CRect(0, 0, GetClientWidth(), GetClientHeight()));
    }
    if (m_host)
        m_host->UpdateRulers();
    if (m_document)
        m_document->OnHint(ViewHint::kViewMoved, nullptr, this);
}

void KendrelView::OnZoomChanged()
{
    if (m_host)
        m_host->UpdateRulers();
    InvalidateAll(true);
    if (m_document)
        m_document->OnHint(ViewHint::kViewMoved, nullptr, this);
}
