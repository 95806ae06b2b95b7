#include "tools/guides/StickyEdges.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "tools/guides/GuideEdge.h"

#include <cmath>
#include <numbers>

using namespace GuideEdge;

namespace {

// The angle brought into [0, 2 pi) and tested against the quarter turns.
bool IsQuarterTurn(double angle)
{
    constexpr double kEps = 1e-6, kFull = 2 * std::numbers::pi;
    if (!std::isfinite(angle))
        return false;
    while (angle < -kEps)
        angle += kFull;
    while (angle > kFull + kEps)
        angle -= kFull;
    for (int q = 0; q <= 4; ++q)
        if (std::fabs(angle - q * std::numbers::pi / 2) <= kEps)
            return true;
    return false;
}

template <class F>
void ForEachLayer(Spread* spread, F&& f)
{
    if (!spread)
        return;
    for (Tree* c = spread->GetFirstChild(); c; c = c->GetNextSibling())
        if (auto* layer = dynamic_cast<Layer*>(DrawObject::AsDrawObject(c)))
            f(*layer);
}

template <class F>
void ForEachLayerObject(Spread* spread, F&& f)
{
    ForEachLayer(spread, [&](Layer& layer) {
        for (Tree* c = layer.GetFirstChild(); c; c = c->GetNextSibling())
            if (DrawObject* o = DrawObject::AsDrawObject(c))
                f(*o);
    });
}

uint8_t EdgesOnGuide(const StickyEdges::Edges& e, bool vertical, int32_t position)
{
    if (vertical)
        return position == e.left ? kLeft : position == e.right ? kRight : position == e.centreX ? kCentreX : 0;
    return position == e.top ? kTop : position == e.bottom ? kBottom : position == e.centreY ? kCentreY : 0;
}

void Stick(uint8_t& stuck, uint8_t& lying, uint8_t edge, uint8_t opposite)
{
    stuck |= edge;
    lying &= uint8_t(~edge);
    if (stuck & opposite) {
        stuck &= uint8_t(~opposite);
        lying |= opposite;
    }
}

} // namespace

StickyEdges::Edges StickyEdges::EdgesOf(DrawObject& object)
{
    const CRect r = object.GetTotalTransform().Applied(object.GetPathBBox(true)).Normalized();
    return {r.left, r.top, r.right, r.bottom, (r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void StickyEdges::Update(const Selection& selection, Spread* spread, bool stickyGuides)
{
    for (const Selection::Entry& entry : selection.GetEntries()) {
        DrawObject* object = entry.object;
        Spread* on = spread ? spread : dynamic_cast<Spread*>(object->GetSpread());
        if (!on)
            continue;
        uint8_t found = 0, doubled = 0;
        if (IsQuarterTurn(object->GetTotalTransform().GetRotation().GetAngle())) {
            const Edges e = EdgesOf(*object);
            ForEachLayer(on, [&](Layer& layer) {
                for (bool vertical : {true, false})
                    for (const Guides::Entry& g : layer.GetGuides(vertical).GetEntries())
                        if (g.visible)
                            found |= EdgesOnGuide(e, vertical, g.position);
            });
            for (auto [first, second] : {std::pair{kLeft, kRight}, std::pair{kTop, kBottom}})
                if ((found & first) && (found & second)) {
                    found &= uint8_t(~second);
                    doubled |= second;
                }
        }
        if (stickyGuides) {
            object->SetPossStickiness(found);
            object->SetStickiness(doubled);
        } else {
            const uint8_t all = found | doubled, stuck = object->GetPossStickiness();
            object->SetPossStickiness(stuck & all);
            object->SetStickiness(all & uint8_t(~stuck));
        }
    }
}

void StickyEdges::StickToGuide(const Selection& selection, int32_t position, bool vertical, bool stickyGuides)
{
    Update(selection, nullptr, stickyGuides);
    for (const Selection::Entry& entry : selection.GetEntries()) {
        DrawObject* object = entry.object;
        const Edges e = EdgesOf(*object);
        uint8_t stuck = object->GetPossStickiness(), lying = object->GetStickiness();
        const uint8_t on = EdgesOnGuide(e, vertical, position);
        if (on == kLeft || on == kTop)
            Stick(stuck, lying, on, on == kLeft ? kRight : kBottom);
        else if (on == kRight || on == kBottom)
            Stick(stuck, lying, on, on == kRight ? kLeft : kTop);
        else
            stuck |= on;
        object->SetPossStickiness(stuck);
        object->SetStickiness(lying);
    }
}

bool StickyEdges::ToggleMarker(DrawObject& object, int marker)
{
    static constexpr uint8_t kPairs[6][2] = {{kTop, kBottom}, {kRight, kLeft}, {kBottom, kTop},
                                             {kLeft, kRight}, {kCentreY, 0},   {kCentreX, 0}};
    if (marker < 0 || marker > 11)
        return false;
    const auto [edge, opposite] = std::pair{kPairs[marker / 2][0], kPairs[marker / 2][1]};
    uint8_t bits = edge;
    if ((object.GetStickiness() & edge) && (object.GetPossStickiness() & opposite))
        bits |= opposite;
    bits = DrawObject::RotateSideFlags(object.GetTotalTransform().GetRotation().GetAngle(), bits);
    object.SetPossStickiness(object.GetPossStickiness() ^ bits);
    object.SetStickiness(object.GetStickiness() ^ bits);
    return true;
}

std::vector<DrawObject*> StickyEdges::StuckTo(Spread* spread, bool vertical, int32_t position)
{
    std::vector<DrawObject*> objects;
    ForEachLayerObject(spread, [&](DrawObject& o) {
        const uint8_t stuck = o.GetPossStickiness();
        const Edges e = EdgesOf(o);
        const bool on = vertical ? ((stuck & kLeft) && e.left == position) || ((stuck & kRight) && e.right == position) ||
                                       ((stuck & kCentreX) && e.centreX == position)
                                 : ((stuck & kTop) && e.top == position) || ((stuck & kBottom) && e.bottom == position) ||
                                       ((stuck & kCentreY) && e.centreY == position);
        if (on)
            objects.push_back(&o);
    });
    return objects;
}

std::vector<DrawObject*> StickyEdges::WithEdgeAt(Spread* spread, bool vertical, int32_t position, uint8_t edge,
                                                 bool includeStuck)
{
    std::vector<DrawObject*> objects;
    ForEachLayerObject(spread, [&](DrawObject& o) {
        const uint8_t sets = o.GetStickiness() | (includeStuck ? o.GetPossStickiness() : 0);
        if ((sets & edge) && (EdgesOnGuide(EdgesOf(o), vertical, position) & edge))
            objects.push_back(&o);
    });
    return objects;
}
