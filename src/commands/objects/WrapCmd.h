#pragma once
// Edits of an object's text-wrap outline with the wrap edit tool: node
// edits exchange the held outline with the wrap curve as any curve edit
// does; kind 9 keeps the wrap curve where it was on the page after the tool
// panned the object ("Pan Curve Nodes"). An object that crops to its wrap
// is clipped to the new outline too.
#include "commands/objects/PolyCurveCmd.h"
#include "document/ObjectPositions.h"
#include "platform/geometry/O2DLtGeneral.h"

class WrapCmd : public PolyCurveCmd {
public:
    static constexpr int kPan = 9;

    WrapCmd(int kind, const O2DPolyCurve& curve);
    // Kind 9: the pan the tool gave the object and the wrap curve from before it.
    WrapCmd(int kind, const O2DPolyCurve& curve, const O2DLtGeneral& transform);

    std::wstring GetDescription(int index) const override;
    void Undo() override;
    void Redo() override;

    // The wrap curve stands for the outline.
    std::unique_ptr<O2DPolyCurve> GetObjectCurve(const Selection& selection) const override;
    void SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve) override;

private:
    DrawObject* Object() const;
    void ClipToWrap();

    int m_wrapKind;
    O2DLtGeneral m_transform;
    ObjectPositions m_positions;
    O2DPolyCurve m_held; // kind 9: the wrap curve the pan starts from
    // Node edits: what the first run found, for undo.
    bool m_before = false;
    bool m_customBefore = false;
    O2DPolyCurve m_clipBefore;
};
