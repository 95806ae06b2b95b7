#pragma once
// Crops an object to an irregular outline: the crop outline (the object's
// clip area) is edited node by node, the object can be moved under its
// fixed crop, and a double-click on the object switches between its full
// outline as the crop and no crop.
#include "tools/curve/OutlineEditTool.h"

class IrregularCropTool : public OutlineEditTool {
    VT_DECLARE_DYNCREATE(IrregularCropTool)
public:
    static constexpr int kCursorPan = kCursorHand;

    bool GetCurve(O2DPolyCurve& curve) override;
    void CommitCurve(int reason, const O2DPolyCurve& curve) override;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void Activate() override;
    void AddContextBarControls() override;
    // The feather caption and box.
    bool CreateContextBarControl(ContextBarCreateRecord& record) override;
    int OnDragStart(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;

    // The crop is the object's own full outline, set by the tool.
    bool IsDefaultOutline() const { return m_defaultOutline; }

protected:
    bool IsPanMode(int mode) const override;
    bool HasOutline(const DrawObject& object) const override;
    bool DashesWhileDragging(int mode) const override { return mode == kCurveEditMode; }
    Kernel::CPtr<SelectionCmd> MakePanCmd(const O2DPolyCurve& outline, const O2DLtGeneral& move) override;
    std::wstring PanDescription() const override;
    bool CanCropEditedObject();

private:
    bool m_defaultOutline = false;
};
