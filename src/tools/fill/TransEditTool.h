#pragma once
// The transparency tool: edits the transparency of the selected object with
// handles on the page. Its context toolbar offers the transparency dialog,
// the transparency type, the opacity of the start, selected and end stops
// in percent, and fitting the handles to the object.
#include "tools/fill/BaseFillTransEditTool.h"

class TransEditTool : public BaseFillTransEditTool {
    VT_DECLARE_DYNCREATE(TransEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        kCmdEditTransparency = 41501,
        kCmdFitToShape = 41502,
        kCmdMaxFitToShape = 41503,
        kCmdResetHandles = 41504,
        kCmdBitmapTransparency = 41505,
        kCmdStartOpacity = 41506,
        kLabelStartOpacity = 41507,
        kCmdOpacity = 41508,
        kLabelOpacity = 41509,
        kCmdEndOpacity = 41510,
        kLabelEndOpacity = 41511,
        kCmdTransparencyType = 41512,
        // Sent to the main window to open the transparency dialog.
        kCmdTransparencyDialog = 40703,
    };

    TransEditTool();

    void AddContextBarControls() override;
    // The type combo, the opacity boxes and their captions.
    bool CreateContextBarControl(ContextBarCreateRecord& record) override;
    std::vector<FillTypeItem> GetFillTypeItems() const override;

    static int PercentToByte(int percent) { return int(percent * 255 / 100.0 + 0.5); }
    static int ByteToPercent(int level) { return int(level * 100 / 255.0 + 0.5); }
    // The percent an opacity edit shows: start (41506), selected (41508) or end (41510); 0 without a colour.
    int GetOpacityShown(uint32_t id) const;
    // An opacity typed into an edit: the stop's (or a flat transparency's)
    // intensity, one undo step. The end edit exists only for two stops, so
    // its stop is 1. False when nothing was applied.
    bool SetOpacity(uint32_t id, int percent);

private:
    std::unique_ptr<OrvelGDI::CColour> OpacityColour(uint32_t id) const;
    void OnEditTransparency();
    void OnFit(uint32_t id);
    void OnUpdateEnabled(CCmdUI* ui);
    void OnUpdateOpacity(CCmdUI* ui);
};
