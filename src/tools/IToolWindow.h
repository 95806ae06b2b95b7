#pragma once
// What a tool needs of the window that shows its view: the mouse capture,
// timers, the cursor, a look at the pending mouse messages, and the system's
// click and drag metrics. The view's window in the gui layer registers one
// per view; without one a view is headless and these do nothing (no capture,
// no timers, no pending messages), which is what tests and a view without a
// window get.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"

#include <cstdint>
#include <string>

class KendrelView;

class IToolWindow {
public:
    // The answers of LookForDragStart.
    enum : int { kNoDragStart = 0, kDragStarted = 512, kButtonReleased = 514 };

    virtual ~IToolWindow() = default;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual bool HasCapture() const = 0;
    virtual void SetTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    // A command-bar or program cursor by its resource id; 0 the arrow.
    virtual void SetCursor(int cursorId) = 0;
    // Looks at the pending messages until the deadline without taking any:
    // 514 for a left-button release, 512 for a move out of `dragRect`
    // (client pixels, right and bottom exclusive), 0 when time ran out.
    virtual int LookForDragStart(const CRect& dragRect, uint32_t milliseconds) = 0;
    // Dispatches pending paints and runs idle steps until a mouse move to
    // another point or another message is pending.
    virtual void PumpUntilMouseMove() = 0;
    virtual CPoint GetCursorClientPos() const = 0;
    // The time of the message being handled, milliseconds.
    virtual uint32_t GetMessageTime() const = 0;
    virtual uint32_t GetDoubleClickTime() const { return 500; }
    virtual CSize GetDoubleClickSize() const { return {4, 4}; }
    virtual CSize GetDragSize() const { return {4, 4}; }
    virtual bool IsKeyDown(int key) const = 0;
    // The colour picker's magnifier: the screen round a client point of the
    // window, enlarged beside the pointer; a window without a screen has none.
    virtual void ShowMagnifier(CPoint /*client*/) {}
    virtual void HideMagnifier() {}
    // The screen pixel at a client point (outside the window too), 0x00BBGGRR;
    // false when the screen cannot be read.
    virtual bool ReadScreenPixel(CPoint /*client*/, uint32_t& /*colour*/) { return false; }
    // Dragging to other programs through the system's drag and drop: whether
    // the window can, and the drag itself, offering a copy of the selection as
    // text and as a PNG picture (either may be empty); the answer is whether a
    // program took the copy. A headless window cannot.
    virtual bool CanDragOut() const { return false; }
    virtual bool DragOut(const std::wstring& /*text*/, const std::string& /*png*/) { return false; }

    // The window registered for a view, or the shared headless one.
    static IToolWindow& For(const KendrelView* view);
    // Null unregisters. The window must outlive its registration.
    static void Register(const KendrelView* view, IToolWindow* window);
};

// Virtual key codes the tools ask about.
enum : int { kVkShift = 0x10, kVkControl = 0x11, kVkAlt = 0x12, kVkEscape = 0x1B };
// Key flags of the mouse messages.
enum : uint32_t { kMkLButton = 0x01, kMkRButton = 0x02, kMkShift = 0x04, kMkControl = 0x08, kMkMButton = 0x10 };
