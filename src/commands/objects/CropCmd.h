#pragma once
// The one command of crop edits: setting or editing the crop outline (the
// object's clip curve), moving, scaling or rotating the content under a
// fixed crop, replacing the crop, and setting the crop's feather. Outline
// edits exchange the held outline with the object's clip curve as any
// curve edit does; the content moves keep the clip curve where it was on
// the page.
#include "commands/objects/FitFlags.h"
#include "commands/objects/PolyCurveCmd.h"
#include "document/ObjectPositions.h"
#include "platform/geometry/O2DLtGeneral.h"

class CropCmd : public PolyCurveCmd {
public:
    enum CropKind : int {
        kPan = 9,
        kScale = 10,
        kReplace = 11,
        kRotate = 12,
        kFeather = 13,
    };

    CropCmd(int kind, const O2DPolyCurve& curve, int feather);
    CropCmd(int kind, int feather);
    // Kinds 9, 10 and 12: the move the tool gave the object, and the clip
    // curve from before it.
    CropCmd(int kind, const O2DPolyCurve& curve, const O2DLtGeneral& transform, int feather);

    std::wstring GetDescription(int) const override;
    void Undo() override;
    void Redo() override;

    // The clip curve stands for the outline.
    std::unique_ptr<O2DPolyCurve> GetObjectCurve(const Selection& selection) const override;
    void SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve) override;
    virtual void SetFeather(const Selection& selection, int width);

private:
    DrawObject* Object() const;
    void UpdateWrapAfterCrop(DrawObject& object) const;
    // A picture's fit flags follow how its image now sits in the new frame.
    static void RefreshFitFlags(DrawObject& object);
    // Kinds below 9 edit the outline as any curve edit does, then the wrap
    // follows; false for the other kinds.
    bool RunOutlineEdit(bool redo);
    // The held outline carried by the transform and written as the clip
    // curve; a custom wrap outline goes the same way.
    void WriteClip(DrawObject& object, const O2DLtGeneral& transform) const;

    int m_cropKind;
    O2DLtGeneral m_transform;
    ObjectPositions m_positions;
    int m_feather = 0;
    int m_previousFeather = 0; // the snapshots do not keep it
    O2DPolyCurve m_held; // kinds 9 to 12: the outline the moves start from
    FitFlags m_fitBefore; // of the last redo
};
