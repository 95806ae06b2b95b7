#include "commands/objects/InsertConnectorCmd.h"

#include "commands/objects/LinkCmd.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "objects/Port.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "visitors/ConnectorHitTestPointVisitor.h"

#include <cstdlib>

namespace {

InsertConnectorCmd::ViewTargetFinder& ViewFinder()
{
    static InsertConnectorCmd::ViewTargetFinder finder;
    return finder;
}

} // namespace

void InsertConnectorCmd::SetViewTargetFinder(ViewTargetFinder finder)
{
    ViewFinder() = std::move(finder);
}

DrawObject* InsertConnectorCmd::FindTarget(Spread* spread, CPoint point, CPoint& attach) const
{
    if (m_finder)
        return m_finder(spread, point, attach);
    if (m_view && ViewFinder())
        return ViewFinder()(m_view, spread, point, attach);
    return FindConnectionTarget(spread, point, attach, kDefaultTolerance);
}

InsertConnectorCmd::InsertConnectorCmd(KendrelView* view, DrawObject* connector, DrawObject* reference, int mode)
    : InsertObject(connector, reference, mode == kAppendToLayer ? kLastChild : mode), m_view(view),
      m_connector(connector), m_reference(reference)
{
}

DrawObject* InsertConnectorCmd::FindConnectionTarget(Spread* spread, CPoint point, CPoint& attach,
                                                     int32_t tolerance)
{
    if (!spread)
        return nullptr;
    Selection hits(spread->GetDocument());
    ConnectorHitTestPointVisitor visitor(&hits, point.x, point.y, false, tolerance, false, false, nullptr);
    visitor.VisitPageContent(spread);
    if (hits.IsEmpty())
        return nullptr;
    // The walk meets objects bottom first.
    DrawObject* target = hits.GetEntries().back().object;
    attach = point;
    const O2DLtGeneral toSpread = target->GetTotalTransform();
    const CPoint local = toSpread.GetInverse().Applied(point);
    for (int i = 0; i < target->GetPortCount(); ++i) {
        const CPoint at = target->GetPort(i)->GetPosition();
        if (std::abs(at.x - local.x) <= tolerance && std::abs(at.y - local.y) <= tolerance) {
            attach = toSpread.Applied(at);
            break;
        }
    }
    return target;
}

void InsertConnectorCmd::AttachEnds()
{
    auto* curve = dynamic_cast<PolyCurveObject*>(m_connector);
    Spread* spread = m_reference ? SpreadOf(m_reference) : nullptr;
    if (!curve || !spread || curve->GetCurve().GetSize() == 0)
        return;
    const O2DCurve& path = curve->GetCurve().GetAt(0);
    if (path.GetPointCount() == 0)
        return;
    // The path is in the connector's own coordinates; it is not in the tree
    // yet, so its local transform carries it onto the spread.
    const O2DLtGeneral toSpread = m_connector->GetLocalTransform();
    const CPoint ends[2] = {toSpread.Applied(path.GetPoint(0)),
                            toSpread.Applied(path.GetPoint(path.GetPointCount() - 1))};
    for (int end = 0; end < 2; ++end) {
        CPoint attach = ends[end];
        DrawObject* target = FindTarget(spread, ends[end], attach);
        if (!target || target == m_connector || SpreadOf(target) != spread)
            continue;
        if (Port* made = LinkCmd::Attach(*m_connector, end, *target, attach))
            m_madePorts.emplace_back(target, made);
    }
}

void InsertConnectorCmd::Do()
{
    AttachEnds();
    InsertObject::Do();
}

void InsertConnectorCmd::Redo()
{
    AttachEnds();
    InsertObject::Redo();
}

void InsertConnectorCmd::Undo()
{
    // Each end detached as a drag would, so that the ports made for the
    // joints go too; whatever else links the connector is cut after.
    if (m_connector) {
        for (int end = 0; end < 2; ++end)
            while (LinkCmd::Detach(*m_connector, end, nullptr, nullptr)) {
            }
        for (int i = 0; i < m_connector->GetLinkCount(); ++i)
            m_connector->RemoveBackLinks(m_connector->GetLink(i));
        m_connector->RemoveAllLinks();
    }
    // A port the detach could not find (its link went another way) still
    // goes, once nothing uses it.
    for (auto it = m_madePorts.rbegin(); it != m_madePorts.rend(); ++it)
        if (it->first->IndexOfPort(it->second) >= 0 && !it->first->IsPortLinked(it->second))
            it->first->RemoveUserPort(it->second);
    m_madePorts.clear();
    InsertObject::Undo();
}
