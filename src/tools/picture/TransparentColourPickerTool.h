#pragma once
// Picks the colour of the selected picture that is to be drawn transparent:
// a click or a drag over the page samples the colour the document shows
// there, and the release gives the picture that transparency colour (and
// the palette entry, for a palette picture that holds the colour) as one
// undo step. The picture tool takes over again afterwards.
#include "tools/MouseTool.h"

#include <cstdint>
#include <optional>

class PictureObject;
class Selection;

class TransparentColourPickerTool : public MouseTool {
    VT_DECLARE_DYNCREATE(TransparentColourPickerTool)
public:
    static constexpr int kModePick = 2;
    static constexpr int kCursorPicker = 23045;

    bool GetCursor(int& cursor) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void CancelEdit() override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override { return 0; }

    // Gives the selection's single picture the colour (0x00BBGGRR) to draw
    // transparent; false without a single picture.
    static bool ApplyTransparentColour(Selection& selection, uint32_t colour);

private:
    void Pick(CPoint client);

    std::optional<uint32_t> m_picked;
};
