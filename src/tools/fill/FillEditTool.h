#pragma once
// The fill tool: edits the fill of the selected object with handles on the
// page. Its context toolbar offers the fill dialog, the fill type, the
// colours of the gradient's start, selected and end handles, and fitting
// the handles to the object.
#include "tools/fill/BaseFillTransEditTool.h"

class FillEditTool : public BaseFillTransEditTool {
    VT_DECLARE_DYNCREATE(FillEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        kCmdEditFill = 40545,
        kCmdBitmapFill = 40546,
        kCmdStartColour = 40547,
        kCmdFillColour = 40548,
        kCmdEndColour = 40549,
        kCmdFillType = 40550,
        kCmdFitToShape = 40551,
        kCmdMaxFitToShape = 40552,
        kCmdResetHandles = 40553,
        kCmdPaletteColour = 40557,
        kCmdSchemeColour = 40558,
        kCmdMoreColours = 9949,
        // Sent to the main window to open the fill dialog.
        kCmdFillDialog = 40676,
    };

    FillEditTool();

    void AddContextBarControls() override;
    bool CreateContextBarControl(ContextBarCreateRecord& record) override;
    void OnContextBarControlAdded(ContextBarCreateRecord& record) override;
    std::vector<FillTypeItem> GetFillTypeItems() const override;

    // The colour a handle control shows: start (40547), selected (40548) or
    // end (40549) stop of a gradient, or a solid fill's colour; null else.
    std::unique_ptr<OrvelGDI::CColour> GetHandleColour(uint32_t id) const;
    bool IsHandleColourApplicable(uint32_t id) const;
    // Gives the handle's stop (or the solid fill) the colour, one undo step;
    // an empty fill becomes a solid fill of it. False when nothing changed.
    bool SetHandleColour(uint32_t id, const OrvelGDI::CColour& colour);

    // Asks the user for the handle's colour (starting from the one it shows,
    // white without one) and applies it; false when cancelled.
    bool PickHandleColour(uint32_t id);
    // A colour picked in a handle control's popup: from its scheme or
    // palette selector, or (`colour` null) through the colour dialog.
    // False when the popup is no handle control's.
    bool OnPopupColour(uint32_t popupId, const OrvelGDI::CColour* colour);

private:
    // The stop a handle control stands for in a gradient of n stops.
    int HandleStop(uint32_t id, int n) const;
    void OnEditFill();
    void OnBitmapFill();
    void OnFit(uint32_t id);
    void OnHandleColour(uint32_t id);
    void OnUpdateEnabled(CCmdUI* ui);
    void OnUpdateHandleColour(CCmdUI* ui);
};
