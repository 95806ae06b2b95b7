#include "platform/geometry/O2DScrollView32.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/O2DCoord.h"

void O2DScrollView32::SetPaperRect(const CRect& paper) {
  m_paper = paper.Normalized();
  Clamp();
  Changed(true);
}

void O2DScrollView32::SetUnitsPerInch(double paperUnitsPerInch, double devicePixelsPerInch) {
  if (paperUnitsPerInch > 0 && std::isfinite(paperUnitsPerInch)) m_upi = paperUnitsPerInch;
  if (devicePixelsPerInch > 0 && std::isfinite(devicePixelsPerInch)) m_dpi = devicePixelsPerInch;
  Clamp();
  Changed(true);
}

void O2DScrollView32::OnSize(int cx, int cy) {
  m_clientW = std::max(0, cx);
  m_clientH = std::max(0, cy);
  if (m_fit && !m_zoomRect.IsRectEmpty()) {
    SetZoomToRect(m_zoomRect, true);
    return;
  }
  Clamp();
  Changed(true);
}

void O2DScrollView32::UpdateZoomRange(int minPercent, int maxPercent, int referencePercent) {
  if (minPercent > 0 && maxPercent >= minPercent) {
    m_minZoom = minPercent / 100.0;
    m_maxZoom = maxPercent / 100.0;
  }
  if (referencePercent > 0) m_reference = referencePercent;
  m_zoom = std::clamp(m_zoom, m_minZoom, m_maxZoom);
  Clamp();
  Changed(true);
}

void O2DScrollView32::SetZoom(double zoom, double scale) {
  SetZoomAbout(zoom, scale, CPoint(m_clientW / 2, m_clientH / 2));
}

void O2DScrollView32::SetZoomAbout(double zoom, double scale, CPoint clientPoint) {
  if (!(scale > 0) || !std::isfinite(zoom)) return;
  const O2DDblPoint anchor = ClientToPaper(O2DDblPoint(clientPoint));
  m_zoom = std::clamp(zoom / scale * (m_reference / 100.0), m_minZoom, m_maxZoom);
  // The anchor stays under the same client point.
  m_scroll = {anchor.x - clientPoint.x / Scale(), anchor.y - clientPoint.y / Scale()};
  Clamp();
  Changed(false);
}

void O2DScrollView32::GetZoomForRect(const CRect& paper, double& zoomX, double& zoomY) const {
  const CRect r = paper.Normalized();
  const double unit = m_dpi / m_upi;  // pixels per paper unit at zoom 1
  zoomX = r.Width() > 0 ? m_clientW / (r.Width() * unit) : m_maxZoom;
  zoomY = r.Height() > 0 ? m_clientH / (r.Height() * unit) : m_maxZoom;
}

void O2DScrollView32::SetZoomToRect(const CRect& paper, bool fit) {
  const CRect r = paper.Normalized();
  double zx, zy;
  GetZoomForRect(r, zx, zy);
  m_zoom = std::clamp(std::min(zx, zy), m_minZoom, m_maxZoom);
  const CPoint c = r.CenterPoint();
  m_scroll = {c.x - m_clientW / 2.0 / Scale(), c.y - m_clientH / 2.0 / Scale()};
  Clamp();
  m_fit = fit;
  m_zoomRect = r;
  Changed(true);
}

void O2DScrollView32::SetScrollPosition(O2DDblPoint paperTopLeft) {
  m_scroll = paperTopLeft;
  Clamp();
  Changed(false);
}

void O2DScrollView32::SetScrollCenter(O2DDblPoint paperCentre) {
  SetScrollPosition({paperCentre.x - m_clientW / 2.0 / Scale(), paperCentre.y - m_clientH / 2.0 / Scale()});
}

void O2DScrollView32::ScrollBy(int dx, int dy) {
  SetScrollPosition({m_scroll.x + dx / Scale(), m_scroll.y + dy / Scale()});
}

CRect O2DScrollView32::GetVisibleRect() const {
  const O2DDblPoint br = ClientToPaper(O2DDblPoint(m_clientW, m_clientH));
  return CRect(O2DRoundCoord(m_scroll.x), O2DRoundCoord(m_scroll.y), O2DRoundCoord(br.x), O2DRoundCoord(br.y));
}

void O2DScrollView32::SetBarVisible(int bar, int mode) {
  if (bar < 0 || bar > 1 || mode < kBarNever || mode > kBarWhenNeeded) return;
  m_barMode[bar] = mode;
  Changed(true);
}

bool O2DScrollView32::IsBarShown(int bar) const {
  if (bar < 0 || bar > 1) return false;
  if (m_barMode[bar] != kBarWhenNeeded) return m_barMode[bar] == kBarAlways;
  const double extent = bar == 0 ? m_paper.Width() : m_paper.Height();
  const double visible = (bar == 0 ? m_clientW : m_clientH) / Scale();
  return extent > visible;
}

O2DDblPoint O2DScrollView32::ClientToPaper(O2DDblPoint client) const {
  const double s = Scale();
  return {m_scroll.x + client.x / s, m_scroll.y + client.y / s};
}

CPoint O2DScrollView32::ClientToPaper(CPoint client) const {
  const O2DDblPoint p = ClientToPaper(O2DDblPoint(client));
  return O2DRoundPoint(p.x, p.y);
}

CSize O2DScrollView32::ClientToPaper(CSize client) const {
  const double s = Scale();
  return {O2DRoundCoord(client.cx / s), O2DRoundCoord(client.cy / s)};
}

CPoint O2DScrollView32::PaperToClient(CPoint paper) const {
  const double s = Scale();
  return O2DRoundPoint((paper.x - m_scroll.x) * s, (paper.y - m_scroll.y) * s);
}

CSize O2DScrollView32::PaperToClient(CSize paper) const {
  const double s = Scale();
  return {O2DRoundCoord(paper.cx * s), O2DRoundCoord(paper.cy * s)};
}

O2DLtGeneral O2DScrollView32::GetPaperToClient() const {
  const double s = Scale();
  return O2DLtGeneral(s, 0, -m_scroll.x * s, 0, s, -m_scroll.y * s);
}

void O2DScrollView32::Clamp() {
  const double s = Scale();
  auto axis = [](double pos, double lo, double hi, double visible) {
    const double extent = hi - lo;
    // A paper narrower than the client sits in its middle.
    if (visible >= extent) return lo - (visible - extent) / 2;
    return std::clamp(pos, lo, hi - visible);
  };
  m_scroll.x = axis(m_scroll.x, m_paper.left, m_paper.right, m_clientW / s);
  m_scroll.y = axis(m_scroll.y, m_paper.top, m_paper.bottom, m_clientH / s);
}

void O2DScrollView32::Changed(bool keepFit) {
  if (!keepFit) m_fit = false;
  OnViewChanged();
}
