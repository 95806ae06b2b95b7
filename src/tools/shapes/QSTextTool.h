#pragma once
// The edit tool of a shaped text frame: the frame's text edited in place as
// in any text frame, plus the QuickShape handles and Lock Geometry for its
// outline, each finished handle drag one "Edit Shaped Frame" step. A
// double-click on a handle is left to the frame.
#include "tools/shapes/QuickShapeHandling.h"
#include "tools/textedit/FrameEditTool.h"

class ShapedFrame;

class QSTextTool : public QuickShapeHandling<FrameEditTool, 132> {
    VT_DECLARE_DYNCREATE(QSTextTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    void AddContextBarControls() override;

protected:
    DrawObject* GetTarget() const override;
    const O2DQuickShape* GetLibraryShape(DrawObject& target) const override;
    void SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param) override;
    const wchar_t* GetEditName() const override;
    bool ResetsOnDoubleClick() const override { return false; }
    void ResetTarget(Selection& selection, DrawObject& target) override;
    bool ToggleTargetLock(Selection& selection, DrawObject& target) override;
};
