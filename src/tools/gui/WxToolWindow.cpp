#include "tools/gui/WxToolWindow.h"

#include "tools/gui/ColourPickerZoomWnd.h"
#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"

#include <wx/bitmap.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// Ticks go to the view, which hands every id but its own to the tool.
class ViewTimer final : public wxTimer {
public:
    ViewTimer(KendrelView& view, uint32_t id) : m_view(view), m_id(id) {}
    void Notify() override { m_view.OnTimer(static_cast<int>(m_id)); }

private:
    KendrelView& m_view;
    uint32_t m_id;
};

} // namespace

WxToolWindow::WxToolWindow(wxWindow& canvas, KendrelView& view) : m_canvas(canvas), m_view(view)
{
    IToolWindow::Register(&view, this);
}

WxToolWindow::~WxToolWindow()
{
    for (auto& [id, timer] : m_timers)
        timer->Stop();
    ReleaseMouse();
    HideMagnifier();
    IToolWindow::Register(&m_view, nullptr);
}

std::unique_ptr<WxToolWindow> WxToolWindow::Attach(KendrelViewWindow& window)
{
    return std::make_unique<WxToolWindow>(*window.GetCanvas(), window.GetView());
}

void WxToolWindow::CaptureMouse()
{
    // The window may hold the capture for the button already.
    if (m_captured || m_canvas.HasCapture())
        return;
    m_canvas.CaptureMouse();
    m_captured = true;
}

void WxToolWindow::ReleaseMouse()
{
    if (m_captured && m_canvas.HasCapture())
        m_canvas.ReleaseMouse();
    m_captured = false;
}

bool WxToolWindow::HasCapture() const { return m_canvas.HasCapture(); }

void WxToolWindow::SetTimer(uint32_t id, uint32_t milliseconds)
{
    auto& timer = m_timers[id];
    if (!timer)
        timer = std::make_unique<ViewTimer>(m_view, id);
    timer->Start(static_cast<int>(milliseconds));
}

void WxToolWindow::KillTimer(uint32_t id)
{
    if (const auto it = m_timers.find(id); it != m_timers.end())
        it->second->Stop();
}

int WxToolWindow::StockCursorOf(int cursorId)
{
    switch (cursorId) {
    case 21186: return wxCURSOR_HAND;
    case 23030: return wxCURSOR_IBEAM;
    case 21336:
    case 21337: return wxCURSOR_MAGNIFIER;
    case 21160:
    case 23026:
    case 23045: return wxCURSOR_CROSS; // the colour picker
    case 21172: return wxCURSOR_SIZEWE;
    case 21173: return wxCURSOR_SIZENS;
    case 21295: return wxCURSOR_POINT_RIGHT;
    case 32642: return wxCURSOR_SIZENWSE;
    case 32643: return wxCURSOR_SIZENESW;
    case 32644: return wxCURSOR_SIZEWE;
    case 32645: return wxCURSOR_SIZENS;
    case 32646: return wxCURSOR_SIZING;
    case 21183: return wxCURSOR_NO_ENTRY;
    default: return wxCURSOR_ARROW;
    }
}

void WxToolWindow::SetCursor(int cursorId)
{
    m_canvas.SetCursor(wxCursor(static_cast<wxStockCursor>(StockCursorOf(cursorId))));
}

int WxToolWindow::LookForDragStart(const CRect& dragRect, uint32_t milliseconds)
{
    // Polls the mouse instead of peeking at the queue: nothing is taken from it.
    const wxLongLong deadline = wxGetLocalTimeMillis() + milliseconds;
    while (wxGetLocalTimeMillis() < deadline) {
        const wxMouseState state = wxGetMouseState();
        if (!state.LeftIsDown())
            return kButtonReleased;
        const wxPoint at = m_canvas.ScreenToClient(state.GetPosition());
        if (!dragRect.PtInRect({at.x, at.y}))
            return kDragStarted;
        wxMilliSleep(5);
    }
    return kNoDragStart;
}

void WxToolWindow::PumpUntilMouseMove() { m_canvas.Update(); }

CPoint WxToolWindow::GetCursorClientPos() const
{
    const wxPoint at = m_canvas.ScreenToClient(wxGetMousePosition());
    return {at.x, at.y};
}

uint32_t WxToolWindow::GetMessageTime() const { return static_cast<uint32_t>(wxGetLocalTimeMillis().GetValue()); }

CSize WxToolWindow::GetDoubleClickSize() const
{
    const int x = wxSystemSettings::GetMetric(wxSYS_DCLICK_X, &m_canvas);
    const int y = wxSystemSettings::GetMetric(wxSYS_DCLICK_Y, &m_canvas);
    return {x > 0 ? x : 4, y > 0 ? y : 4};
}

CSize WxToolWindow::GetDragSize() const
{
    const int x = wxSystemSettings::GetMetric(wxSYS_DRAG_X, &m_canvas);
    const int y = wxSystemSettings::GetMetric(wxSYS_DRAG_Y, &m_canvas);
    return {x > 0 ? x : 4, y > 0 ? y : 4};
}

bool WxToolWindow::IsKeyDown(int key) const
{
    switch (key) {
    case kVkShift: return wxGetKeyState(WXK_SHIFT);
    case kVkControl: return wxGetKeyState(WXK_CONTROL);
    case kVkAlt: return wxGetKeyState(WXK_ALT);
    case kVkEscape: return wxGetKeyState(WXK_ESCAPE);
    default: return false;
    }
}

void WxToolWindow::ShowMagnifier(CPoint client)
{
    if (!m_magnifier)
        m_magnifier = new ColourPickerZoomWnd(&m_canvas);
    const wxPoint screen = m_canvas.ClientToScreen(wxPoint(client.x, client.y));
    m_magnifier->MoveTo(CPoint(screen.x, screen.y));
}

void WxToolWindow::HideMagnifier()
{
    if (m_magnifier)
        m_magnifier->Destroy();
    m_magnifier = nullptr;
}

bool WxToolWindow::ReadScreenPixel(CPoint client, uint32_t& colour)
{
    wxScreenDC screen;
    if (!screen.IsOk())
        return false;
    const wxPoint at = m_canvas.ClientToScreen(wxPoint(client.x, client.y));
    wxBitmap pixel(1, 1, 24);
    wxMemoryDC memory(pixel);
    if (!memory.Blit(0, 0, 1, 1, &screen, at.x, at.y))
        return false;
    memory.SelectObject(wxNullBitmap);
    const wxImage image = pixel.ConvertToImage();
    colour = uint32_t(image.GetRed(0, 0)) | uint32_t(image.GetGreen(0, 0)) << 8 | uint32_t(image.GetBlue(0, 0)) << 16;
    return true;
}

std::unique_ptr<wxDataObject> WxToolWindow::MakeDragData(const std::wstring& text, const std::string& png)
{
    auto data = std::make_unique<wxDataObjectComposite>();
    if (!text.empty())
        data->Add(new wxTextDataObject(wxString(text)), true);
    if (!png.empty()) {
        auto* picture = new wxCustomDataObject(wxDataFormat(wxS("image/png")));
        picture->SetData(png.size(), png.data());
        data->Add(picture, text.empty());
    }
    return data;
}

bool WxToolWindow::DragOut(const std::wstring& text, const std::string& png)
{
    if (text.empty() && png.empty())
        return false;
    // The system's drag takes the pointer from here on.
    if (m_captured)
        ReleaseMouse();
    std::unique_ptr<wxDataObject> data = MakeDragData(text, png);
    wxDropSource source(*data, &m_canvas);
    const wxDragResult result = source.DoDragDrop(wxDrag_CopyOnly);
    return result == wxDragCopy;
}
