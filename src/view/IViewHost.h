#pragma once
// What the page view asks of the window that shows it: the wx window
// implements it; without one the view works all the same and only the
// screen side is left out.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <string>

class IViewHost {
public:
    virtual ~IViewHost() = default;
    // Asks for a repaint of client pixels.
    virtual void InvalidateWindow(const CRect& /*client*/) {}
    virtual bool HasFocus() const { return true; }
    virtual void SetFocus() {}
    virtual void SetStatusText(const std::wstring& /*text*/) {}
    // Shows a named popup menu at a screen point (empty name: the view's own).
    virtual void ShowPopupMenu(const std::wstring& /*name*/, CPoint /*screen*/) {}
    virtual CPoint ClientToScreen(CPoint client) const { return client; }
    // Shows or hides the rulers.
    virtual void ShowRulers(bool /*show*/) {}
    virtual void UpdateRulers() {}
    // The tip shown over the pointer's place in the view; empty for none.
    virtual void SetToolTip(const std::wstring& /*text*/) {}
};
