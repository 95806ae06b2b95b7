#pragma once
// The edit tool of a selected QuickShape: the selection tool's behaviour
// plus a round handle for each adjustment of the shape, outside its box,
// dragged along a track to change the adjustment live; the finished drag
// is one "Edit QuickShape" step. A double-click on a handle resets all
// adjustments; Lock Geometry keeps corner-like adjustments fixed in size.
#include "tools/select/SelectTool.h"
#include "tools/shapes/QuickShapeHandling.h"

class QShapeEditTool : public QuickShapeHandling<SelectTool, 32> {
    VT_DECLARE_DYNCREATE(QShapeEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    QShapeEditTool();
    ~QShapeEditTool() override;

    void Activate() override;
    void AddContextBarControls() override;

protected:
    DrawObject* GetTarget() const override;
    const O2DQuickShape* GetLibraryShape(DrawObject& target) const override;
    void SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param) override;
    const wchar_t* GetEditName() const override;
    void ResetTarget(Selection& selection, DrawObject& target) override;
    bool ToggleTargetLock(Selection& selection, DrawObject& target) override;
};
