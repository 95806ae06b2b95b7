#pragma once
// A page view window as the focused view: its floating find-and-replace box
// hides while another view has the focus and comes back when it returns.
#include "app/idle/FocusedViewTracker.h"

#include <type_traits>

#include <wx/weakref.h>
#include <wx/window.h>

class KendrelDoc;

class ViewWindowFocus : public IFocusableView {
public:
    ViewWindowFocus(wxWindow* viewWindow, KendrelDoc* document) : m_window(viewWindow), m_document(document) {}

    void ShowOwnedDialogs(bool show) override;
    void NotifyFocusGained() override;
    // Null once the window is gone.
    wxWindow* GetWindow() const { return m_window.get(); }

private:
    wxWeakRef<wxWindow> m_window;
    KendrelDoc* m_document;
    // Only a box that was showing when the focus left comes back.
    bool m_hidden = false;
};
