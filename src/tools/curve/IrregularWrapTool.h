#pragma once
// Edits the outline that text wrapping round an object keeps clear of, node
// by node; a drag on the object moves it under the outline.
#include "tools/curve/OutlineEditTool.h"

class IrregularWrapTool : public OutlineEditTool {
    VT_DECLARE_DYNCREATE(IrregularWrapTool)
public:
    bool GetCurve(O2DPolyCurve& curve) override;
    void CommitCurve(int reason, const O2DPolyCurve& curve) override;

    bool GetCursor(int& cursor) override;
    void Activate() override;
    void AddContextBarControls() override;

protected:
    bool IsPanMode(int mode) const override;
    bool HasOutline(const DrawObject& object) const override;
    bool DashesWhileDragging(int) const override { return true; }
    Kernel::CPtr<SelectionCmd> MakePanCmd(const O2DPolyCurve& outline, const O2DLtGeneral& move) override;
    std::wstring PanDescription() const override;
};
