#include "tools/select/SelectButtonBar.h"

namespace {

enum : uint32_t { kCmdGroupObjects = 40049, kCmdAnchoredProperties = 40729, kCmdAnchoredDialog = 33030 };

} // namespace

void SelectButtonBar::Add(uint32_t command)
{
    Button b;
    b.command = command;
    m_buttons.push_back(b);
}

bool SelectButtonBar::AnyEnabled() const
{
    for (const Button& b : m_buttons)
        if (b.enabled)
            return true;
    return false;
}

void SelectButtonBar::Hide()
{
    for (Button& b : m_buttons) {
        b.rect.SetRectEmpty();
        b.arrowRect.SetRectEmpty();
    }
}

CRect SelectButtonBar::Place(CPoint anchor, const CRect& bounds, int margin) const
{
    int width = kPadding;
    for (const Button& b : m_buttons)
        if (b.enabled)
            width += kButton + (b.hasPopup ? kArrowExtra : 0);
    CRect bar(anchor.x - width / 2, anchor.y + margin, anchor.x - width / 2 + width, anchor.y + margin + kHeight);
    if (bar.left < bounds.left)
        bar.OffsetRect(bounds.left - bar.left, 0);
    if (bar.right > bounds.right)
        bar.OffsetRect(bounds.right - bar.right, 0);
    return bar;
}

void SelectButtonBar::Layout(const CRect& bar)
{
    int x = bar.left + 2;
    const int y = bar.top + 2;
    for (Button& b : m_buttons) {
        b.rect.SetRectEmpty();
        b.arrowRect.SetRectEmpty();
        if (!b.enabled)
            continue;
        b.rect = CRect(x, y, x + kButton, y + kButton);
        if (b.hasPopup) {
            b.arrowRect = CRect(b.rect.right - 1, y, b.rect.right - 1 + kArrowWidth, y + kButton);
            b.rect.right += kArrowExtra;
        }
        x = b.rect.right;
    }
}

int SelectButtonBar::HitTest(CPoint point, bool pressing)
{
    int answer = -1;
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        Button& b = *it;
        b.hot = b.arrowHot = false;
        if (pressing)
            b.pressed = b.arrowPressed = false;
        if (answer != -1)
            continue;
        if (!b.arrowRect.IsRectEmpty() && b.arrowRect.PtInRect(point)) {
            (pressing ? b.arrowPressed : b.arrowHot) = true;
            answer = static_cast<int>(b.command) | kArrowBit;
        } else if (!b.rect.IsRectEmpty() && b.rect.PtInRect(point)) {
            (pressing ? b.pressed : b.hot) = true;
            answer = static_cast<int>(b.command);
        }
    }
    return answer;
}

CRect SelectButtonBar::GetArea() const
{
    CRect area;
    for (const Button& b : m_buttons) {
        if (b.rect.IsRectEmpty())
            continue;
        CRect r = b.rect;
        r.InflateRect(3, 3);
        area.UnionRect(area, r);
    }
    return area;
}

uint32_t SelectButtonBar::RouteCommand(uint32_t command, Route& route)
{
    if (command == kCmdGroupObjects) {
        route = Route::kSend;
        return command;
    }
    if (command == kCmdAnchoredProperties) {
        route = Route::kSend;
        return kCmdAnchoredDialog;
    }
    route = Route::kPost;
    return command;
}
