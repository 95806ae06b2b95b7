#pragma once
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DLtGeneral.h"

// The zoom and scroll state of a view onto paper (document units), without
// any window: which part of the paper the client area shows, at what zoom,
// and the conversions between client pixels and paper units. A window class
// of the gui library carries it and repaints when told of a change.
//
// Zoom 1 (100 %) shows an inch of paper as an inch of screen. The scroll
// position is the paper point at the client's top left; it is kept so that
// the view stays over the paper, and a paper smaller than the client is
// centred in it.
class O2DScrollView32 {
 public:
  enum BarMode { kBarNever = 0, kBarAlways = 1, kBarWhenNeeded = 2 };

  virtual ~O2DScrollView32() = default;

  void SetPaperRect(const CRect& paper);
  const CRect& GetPaperRect() const { return m_paper; }
  // Paper units and device pixels per inch (72000 and 96 unless set).
  void SetUnitsPerInch(double paperUnitsPerInch, double devicePixelsPerInch = 96);
  // The client area's new size in pixels; a view in zoom-to-fit mode fits again.
  void OnSize(int cx, int cy);
  CRect GetEffectiveClientRect() const { return CRect(0, 0, m_clientW, m_clientH); }

  // Zoom limits in percent and the reference zoom (100 % as a rule).
  void UpdateZoomRange(int minPercent, int maxPercent, int referencePercent);
  // The zoom times `scale` (GetZoom(100) answers percent).
  double GetZoom(double scale = 1) const { return m_zoom * scale / (m_reference / 100.0); }
  // Sets zoom / scale (SetZoom(200, 100) is 200 %), clamped to the range,
  // keeping the paper point under the client centre in place.
  void SetZoom(double zoom, double scale = 1);
  // The same, keeping the paper point under the given client point in place.
  void SetZoomAbout(double zoom, double scale, CPoint clientPoint);
  // The zoom at which the rectangle fills the client area, per axis.
  void GetZoomForRect(const CRect& paper, double& zoomX, double& zoomY) const;
  // Zooms so that the rectangle fits the client area (the smaller of the two
  // axis zooms, within the range) and centres it. With `fit` the view keeps
  // fitting it when the client area changes size, until zoomed or scrolled
  // otherwise.
  void SetZoomToRect(const CRect& paper, bool fit = false);
  bool IsZoomToFit() const { return m_fit; }
  const CRect& GetZoomRect() const { return m_zoomRect; }

  // Scrolling.
  void SetScrollPosition(O2DDblPoint paperTopLeft);
  O2DDblPoint GetScrollPosition() const { return m_scroll; }
  void SetScrollCenter(O2DDblPoint paperCentre);
  // Scrolls by whole pixels.
  void ScrollBy(int dx, int dy);
  // The paper the client area shows.
  CRect GetVisibleRect() const;

  // Scroll bars 0 (horizontal) and 1 (vertical).
  void SetBarVisible(int bar, int mode);
  bool IsBarShown(int bar) const;

  // Conversions between client pixels and paper units.
  O2DDblPoint ClientToPaper(O2DDblPoint client) const;
  CPoint ClientToPaper(CPoint client) const;
  CSize ClientToPaper(CSize client) const;
  CPoint PaperToClient(CPoint paper) const;
  CSize PaperToClient(CSize paper) const;
  // Paper to client as a transform.
  O2DLtGeneral GetPaperToClient() const;

 protected:
  // Called after the zoom or the scroll position changed.
  virtual void OnViewChanged() {}

 private:
  // Client pixels per paper unit.
  double Scale() const { return m_zoom * m_dpi / m_upi; }
  void Clamp();
  void Changed(bool keepFit);

  CRect m_paper;
  double m_upi = 72000;
  double m_dpi = 96;
  int m_clientW = 0;
  int m_clientH = 0;
  double m_zoom = 1;
  double m_minZoom = 0.01;
  double m_maxZoom = 50;
  double m_reference = 100;
  O2DDblPoint m_scroll;
  bool m_fit = false;
  CRect m_zoomRect;
  int m_barMode[2] = {kBarWhenNeeded, kBarWhenNeeded};
};
