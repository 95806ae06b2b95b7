#pragma once
// The base of the tools that edit an outline attached to an object (its
// crop or its text-wrap outline) node by node: the outline shows dashed,
// it is always closed, and a drag on the object moves the object under the
// outline, which stays where it is on the page ("pan"), as one undo step.
#include "tools/curve/BezierEditTool.h"
#include "tools/curve/OutlinePan.h"

class SelectionCmd;

class OutlineEditTool : public BezierEditTool {
    VT_DECLARE_DYNAMIC(OutlineEditTool)
public:
    bool CanCloseCurve() override { return false; }
    // The tool stays while its one object stays selected; the object's own
    // edit tool is not chosen over it.
    bool SelectEditTool(bool deactivateOld, bool init) override;
    // After an edit (or its undo) took the outline away, the tool is left.
    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool CountsAsPointerTool() const override { return false; }
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;

protected:
    // The select tool's drag modes that pan the object under its outline.
    virtual bool IsPanMode(int mode) const = 0;
    // The object still has the outline this tool edits.
    virtual bool HasOutline(const DrawObject& object) const = 0;
    virtual bool DashesWhileDragging(int mode) const = 0;
    // The command that keeps the outline in place after the object moved.
    virtual Kernel::CPtr<SelectionCmd> MakePanCmd(const O2DPolyCurve& outline, const O2DLtGeneral& move) = 0;
    virtual std::wstring PanDescription() const = 0;
    // Moves the object by the drag, the outline staying: live steps are
    // not recorded, the last one is one undo step.
    virtual void PanWithinOutline(bool live);
    void DrawDashedOutline(OrvelGDI::CRenderContext& rc, bool erase);
    // Leaves for the view's default tool.
    void LeaveTool();

private:
    OutlinePan m_pan;
};
