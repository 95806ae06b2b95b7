#pragma once
// A small bar of command buttons the selection tool shows on the canvas next
// to the selection (or, for edit tools, next to an object): which buttons
// show, where the bar and each button sit in client pixels, and what lies
// under the pointer.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <cstdint>
#include <vector>

class SelectButtonBar {
public:
    static constexpr int kHeight = 22;
    static constexpr int kButton = 18;
    static constexpr int kArrowExtra = 8;
    static constexpr int kArrowWidth = 9;
    static constexpr int kPadding = 4;
    // The hit answer of a popup arrow carries this bit over the command id.
    static constexpr int kArrowBit = 0x40000000;

    struct Button {
        uint32_t command = 0;
        uint32_t icon = 0; // 0: the command's own image
        bool enabled = false;
        bool checked = false;
        bool hot = false;
        bool arrowHot = false;
        bool pressed = false;
        bool arrowPressed = false;
        bool hasPopup = false;
        CRect rect;      // client pixels; empty while not shown
        CRect arrowRect; // empty without a popup
    };

    void Add(uint32_t command);
    void Clear() { m_buttons.clear(); }
    std::vector<Button>& Buttons() { return m_buttons; }
    const std::vector<Button>& Buttons() const { return m_buttons; }
    bool AnyEnabled() const;
    // Empties every button's rectangles (the bar is not shown).
    void Hide();

    // The bar's rectangle in client pixels: centred under the anchor, a
    // margin below it, pushed right to the bounds' left edge and then left to
    // their right edge (the right edge wins when the bar is too wide).
    CRect Place(CPoint anchor, const CRect& bounds, int margin) const;
    // Lays the enabled buttons out in the bar and stores their rectangles.
    void Layout(const CRect& bar);
    // The command under the point (with kArrowBit on an arrow), or -1; marks
    // that button hot, or pressed when pressing, and clears the others.
    int HitTest(CPoint point, bool pressing);
    // The union of the shown buttons, each inflated by 3 pixels.
    CRect GetArea() const;

    // How a chosen command reaches the main window.
    enum class Route { kSend, kPost };
    // The command actually sent for a button's command, and how.
    static uint32_t RouteCommand(uint32_t command, Route& route);

private:
    std::vector<Button> m_buttons;
};
