#pragma once
// The tools' window services on a page view's canvas: capture, timers
// whose ticks reach the view, cursors by the program's cursor ids, the look
// at the mouse after a press, key states and the system's metrics.
#include "tools/IToolWindow.h"

#include <map>
#include <memory>
#include <string>

class ColourPickerZoomWnd;
class KendrelView;
class KendrelViewWindow;
class wxDataObject;
class wxTimer;
class wxWindow;

class WxToolWindow final : public IToolWindow {
public:
    // Registers itself for the view until destroyed; the canvas and the view
    // must outlive it.
    WxToolWindow(wxWindow& canvas, KendrelView& view);
    ~WxToolWindow() override;
    // One for the window's view, owned by the caller.
    static std::unique_ptr<WxToolWindow> Attach(KendrelViewWindow& window);

    void CaptureMouse() override;
    void ReleaseMouse() override;
    bool HasCapture() const override;
    void SetTimer(uint32_t id, uint32_t milliseconds) override;
    void KillTimer(uint32_t id) override;
    void SetCursor(int cursorId) override;
    int LookForDragStart(const CRect& dragRect, uint32_t milliseconds) override;
    void PumpUntilMouseMove() override;
    CPoint GetCursorClientPos() const override;
    uint32_t GetMessageTime() const override;
    CSize GetDoubleClickSize() const override;
    CSize GetDragSize() const override;
    bool IsKeyDown(int key) const override;
    void ShowMagnifier(CPoint client) override;
    void HideMagnifier() override;
    bool ReadScreenPixel(CPoint client, uint32_t& colour) override;
    bool CanDragOut() const override { return true; }
    bool DragOut(const std::wstring& text, const std::string& png) override;
    // What a drag out offers: the text, and the picture as "image/png".
    static std::unique_ptr<wxDataObject> MakeDragData(const std::wstring& text, const std::string& png);
    // The magnifier while it shows, else null.
    ColourPickerZoomWnd* GetMagnifier() const { return m_magnifier; }

    // The toolkit's stock cursor for a cursor id (the arrow for unknown ids).
    static int StockCursorOf(int cursorId);

private:
    wxWindow& m_canvas;
    KendrelView& m_view;
    bool m_captured = false;
    std::map<uint32_t, std::unique_ptr<wxTimer>> m_timers;
    ColourPickerZoomWnd* m_magnifier = nullptr; // a child of the canvas
};
