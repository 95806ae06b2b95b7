#pragma once
// Inserts a new connector and attaches each of its ends to the object found
// under it on the reference object's spread. Every redo finds the objects
// again, so a connector put back after its neighbours moved attaches to
// whatever lies under its ends then.
#include "commands/objects/InsertObject.h"
#include "platform/geometry/CPoint.h"

#include <functional>
#include <utility>
#include <vector>

class KendrelView;
class Port;
class Spread;

class InsertConnectorCmd : public InsertObject {
public:
    // The object under a point of a spread, and the joint to attach at (in
    // spread coordinates); null when there is none.
    using TargetFinder = std::function<DrawObject*(Spread* spread, CPoint point, CPoint& attach)>;

    // Mode as InsertObject's; mode 0 appends to the reference, a layer.
    InsertConnectorCmd(KendrelView* view, DrawObject* connector, DrawObject* reference, int mode);

    // The finder as a view sees the spread (its tolerance at its zoom).
    using ViewTargetFinder = std::function<DrawObject*(KendrelView* view, Spread* spread, CPoint point, CPoint& attach)>;

    // This command's own finder; without one, the view's finder the program
    // installs at start-up, and without a view or that, FindConnectionTarget
    // with the default tolerance.
    void SetTargetFinder(TargetFinder finder) { m_finder = std::move(finder); }
    static void SetViewTargetFinder(ViewTargetFinder finder);
    // The topmost object of the spread's pages under the point (or with a
    // port near it); the joint is that port's place, else the point.
    static DrawObject* FindConnectionTarget(Spread* spread, CPoint point, CPoint& attach, int32_t tolerance);
    static constexpr int32_t kDefaultTolerance = 360;

    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void AttachEnds();

    DrawObject* FindTarget(Spread* spread, CPoint point, CPoint& attach) const;

    KendrelView* m_view; // the view whose finder looks for the targets
    DrawObject* m_connector;
    DrawObject* m_reference;
    TargetFinder m_finder;
    // The user ports the attachments made, taken away again by undo.
    std::vector<std::pair<DrawObject*, Port*>> m_madePorts;
};
