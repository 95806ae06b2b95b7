#pragma once
// One edit of the outline of a curve object or curved text frame (nodes
// moved, added, deleted or broken, curves closed or reversed, a segment's
// type changed): the command holds the outline that is not in place and
// each run exchanges it with the object's. The tools build it with the
// edited outline.
#include "commands/SelectionCmd.h"
#include "platform/geometry/O2DPolyCurve.h"

#include <memory>

class O2DCurve;

class PolyCurveCmd : public SelectionCmd {
public:
    enum Kind : int {
        kMoveNodes = 0,
        kMoveSegment = 1,
        kDeleteNode = 2,
        kInsertNode = 3,
        kClose = 4,
        kBreak = 5,
        kBreakAt = 6,
        kChangeType = 7,
        kReverse = 8,
    };

    explicit PolyCurveCmd(int kind) : m_kind(kind) {}
    PolyCurveCmd(int kind, const O2DCurve& curve);
    PolyCurveCmd(int kind, const O2DPolyCurve& curve) { SetCurveData(kind, curve); }

    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

    // A copy of the outline of the selection's one curve object or curved
    // frame; null for anything else.
    virtual std::unique_ptr<O2DPolyCurve> GetObjectCurve(const Selection& selection) const;
    // Gives the outline to the selection's one object.
    virtual void SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve);
    virtual void SetCurveData(int kind, const O2DPolyCurve& curve);

protected:
    // The held outline goes in; the object's is held instead. False (and no
    // hint) when the selection has no outline to exchange.
    bool Exchange();

private:
    void Swap();

    int m_kind;
    std::unique_ptr<O2DPolyCurve> m_curve;
};
