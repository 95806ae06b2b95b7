#pragma once
// The about box: the product picture with the product line painted over
// it, in a borderless window of exactly the picture's size, centred on the
// screen the main window is on.
#include <wx/bitmap.h>
#include <wx/dialog.h>

class AboutDlg : public wxDialog {
public:
    explicit AboutDlg(wxWindow* parent);

    // The picture shipped with the program, or a plain one of the same size when it is missing.
    static wxBitmap LoadPicture();
    // "<company> <product> <version> <copyright>".
    static wxString ProductLine();
    // Where a window of that size goes: centred on the main window's screen,
    // else on the screen of the stored placement, else on the primary one.
    static wxPoint PlaceCentred(const wxSize& size);

protected:
    AboutDlg(wxWindow* parent, long style);
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_picture;
};
