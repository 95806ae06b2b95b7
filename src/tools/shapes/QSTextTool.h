#pragma once
// The edit tool of a shaped text frame: the QuickShape handles and Lock
// Geometry for the frame's outline, each finished drag one "Edit Shaped
// Frame" step. A double-click on a handle is left to the frame.
#include "tools/shapes/QShapeEditTool.h"

class ShapedFrame;

class QSTextTool : public QShapeEditTool {
    VT_DECLARE_DYNCREATE(QSTextTool)
protected:
    DrawObject* GetTarget() const override;
    const O2DQuickShape* GetLibraryShape(DrawObject& target) const override;
    void SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param) override;
    const wchar_t* GetEditName() const override;
    bool ResetsOnDoubleClick() const override { return false; }
    void ResetTarget(Selection& selection, DrawObject& target) override;
    bool ToggleTargetLock(Selection& selection, DrawObject& target) override;
};
