#pragma once
// Whether a selection holds shapes that "Convert to Frame" and "Convert to
// Picture Frame" can turn into frames: anything with a closed outline. A
// text frame or table met on the way sets the count back, so only what
// follows it in the selection counts.
#include "visitors/Visitor.h"

class ConvertToFrameInfoVisitor : public Visitor {
public:
    ConvertToFrameInfoVisitor() : Visitor(0, true) {}

    int VisitSelection(Selection* selection) override;
    bool HasConvertible() const { return m_count > 0; }
    int GetCount() const { return m_count; }

    // What the object draws holds a closed curve.
    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitPolyCurveObject(Visited<PolyCurveObject> curve) override;
    int VisitQuickShape(Visited<QuickShape> shape) override;
    int VisitFrame(Visited<Frame> frame) override;
    int VisitTableObject(Visited<TableObject> table) override;

private:
    int m_count = 0;
};
