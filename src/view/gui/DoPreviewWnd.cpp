#include "view/gui/DoPreviewWnd.h"

#include "platform/graphics/CAlphaBitmapRC.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

DoPreviewWnd::DoPreviewWnd(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(120, 120), wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &DoPreviewWnd::OnPaint, this);
}

void DoPreviewWnd::SetObject(DrawObject* object)
{
    m_preview.SetObject(object);
    Refresh(true);
}

O2DLtGeneral DoPreviewWnd::GetPreviewTransform() const
{
    const wxSize size = GetClientSize();
    return m_preview.GetPreviewTransform(CRect(0, 0, size.x, size.y));
}

void DoPreviewWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    OrvelGDI::CAlphaBitmapRC rc(size.x, size.y);
    rc.Clear(0xFFFFFFFF);
    m_preview.Draw(rc, CRect(0, 0, size.x, size.y));
    rc.Flush();
    wxImage image(size.x, size.y, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const uint32_t p = rc.GetPixel(x, y);
            *rgb++ = (p >> 16) & 0xFF;
            *rgb++ = (p >> 8) & 0xFF;
            *rgb++ = p & 0xFF;
        }
    dc.DrawBitmap(wxBitmap(image), 0, 0);
}
