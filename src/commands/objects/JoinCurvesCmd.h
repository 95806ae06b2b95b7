#pragma once
// Replaces the selected objects by one curve whose outline is the union,
// difference, intersection or exclusive-or of their outlines. Straight and
// curved segments of the inputs survive where the outline follows them.
// Undo and redo run the insertion of the curve and the deletion of the
// inputs that the first run made; no geometry is kept.
#include "commands/SelectionCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "objects/TreeConnection.h"
#include "platform/geometry/CPoint.h"

#include <memory>

class O2DPolyCurve;
class O2DPolyPolygon;
class PolyCurveObject;

class JoinCurvesCmd : public SelectionCmd {
public:
    // The polygon clipper's operations.
    enum Operation : int { kSubtract = 0, kIntersect = 1, kExclude = 2, kAdd = 3 };

    explicit JoinCurvesCmd(int operation) : m_operation(operation) {}
    ~JoinCurvesCmd() override;
    std::wstring GetDescription(int) const override { return L"Combine Curves"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // The outline an object draws, in its own coordinates.
    static O2DPolyCurve CurvesOf(DrawObject& object);
    // A contour rebuilt from a polygon: fitted with smooth segments when its
    // box is larger than 7200 units either way, else straight.
    static void AddContour(O2DPolyCurve& result, const CPoint* points, size_t count, int smoothness);

private:
    // The new curve in place of the first selected object; null when the
    // outline comes out empty.
    std::unique_ptr<PolyCurveObject> BuildResult() const;

    Kernel::CPtr<InsertObject> m_insert;
    Kernel::CPtr<DeleteCmd> m_delete;
    int m_operation;
};
