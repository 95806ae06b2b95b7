#pragma once
// Picks a colour from the page: while the user drags, the colour the
// document draws under the pointer is broadcast to the document's listeners
// (update hint 49) for the colour tab to show; at the release it is sent as
// the chosen colour (hint 50), which the colour tab applies, and the tool
// that was current before takes over again. A click picks like a drag of
// no length; arrow keys move the picking point a pixel at a time. Off the
// page it reads the screen; a magnifier follows the pointer while it picks.
#include "tools/MouseTool.h"

#include <memory>

namespace OrvelGDI {
class CColour;
}

class ColourPickerTool : public MouseTool {
    VT_DECLARE_DYNCREATE(ColourPickerTool)
public:
    static constexpr int kModePick = 2;
    static constexpr int kCursorPicker = 23045;
    static constexpr int kHintColourUnderPointer = 49;
    static constexpr int kHintColourChosen = 50;
    static constexpr uint32_t kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;

    ColourPickerTool();
    ~ColourPickerTool() override;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void CancelEdit() override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void AfterDragEnd() override;
    int GetSelectionState() override { return 0; }

    // The tool made current again after a pick (the colour tab records it);
    // without one the view's default tool.
    void SetToolToReturnTo(Tool* tool) { m_returnTo = tool; }
    Tool* GetToolToReturnTo() const { return m_returnTo; }
    // Makes the picker current in the view over the current tool, which
    // stays active underneath and takes over again after the pick.
    static ColourPickerTool* Start(KendrelView& view);
    bool IsPicking() const { return m_picking; }
    // The colour of the last sample, 0x00BBGGRR; false when none was taken.
    bool GetPickedColour(uint32_t& colour) const;

    // The document's colour at a client point, sent with hint 49.
    void PickAt(CPoint client);

private:
    void Begin();
    void End();
    void ReturnToPreviousTool();

    bool m_picking = false;
    CPoint m_pickPoint;
    std::unique_ptr<OrvelGDI::CColour> m_picked;
    Tool* m_returnTo = nullptr;
};
