#pragma once
// A window that shows one draw object scaled to fit, on a white background.
#include "view/ObjectPreview.h"

#include <wx/window.h>

class DoPreviewWnd : public wxWindow {
public:
    explicit DoPreviewWnd(wxWindow* parent, wxWindowID id = wxID_ANY);
    // Not owned.
    void SetObject(DrawObject* object);
    DrawObject* GetObject() const { return m_preview.GetObject(); }
    bool IsOwnOrientation() const { return m_preview.IsOwnOrientation(); }
    O2DLtGeneral GetPreviewTransform() const;

protected:
    ObjectPreview& Preview() { return m_preview; }

private:
    void OnPaint(wxPaintEvent& event);

    ObjectPreview m_preview;
};
