#pragma once
// Gives a hotspot the outline and place of another selected object; the
// hotspot moves to the top of its spread so that it stays clickable.
#include "commands/SelectionCmd.h"
#include "objects/TreeConnection.h"
#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <memory>

class HotSpot;

class HotSpotToShapeCmd : public SelectionCmd {
public:
    std::wstring GetDescription(int) const override { return L"HotSpot To Shape"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // The outline of an object as a hotspot's points (first contour, not
    // repeating its first point); its box when it draws none.
    static O2DArrayPoint PointsOf(DrawObject& object);

private:
    // The hotspot and the shape of a two-object selection; false otherwise.
    bool Pair(HotSpot*& spot, DrawObject*& shape) const;

    std::unique_ptr<TreeConnection> m_place;
    O2DArrayPoint m_points;
    O2DLtGeneral m_transform;
};
