#include "tools/FeedbackLine.h"

#include "document/DragConstraints.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"


namespace {

uint32_t AxisEdge(const FeedbackLine& line)
{
    if (line.sourceSelection)
        return line.sourceEdge;
    if (line.targetObject)
        return line.targetEdge;
    return 0;
}

bool HasEdgeSource(const FeedbackLine& line) { return line.sourceSelection || line.targetObject; }

int32_t CentreX(const CRect& r) { return r.left + (r.right - r.left) / 2; }
int32_t CentreY(const CRect& r) { return r.top + (r.bottom - r.top) / 2; }

} // namespace

DragConstraints::SnapMatch FeedbackLine::AsMatch() const
{
    return {HasEdgeSource(*this), AxisEdge(*this), sourcePoint, targetPoint};
}

bool FeedbackLine::IsVertical() const
{
    return AsMatch().AffectsX();
}

bool FeedbackLine::IsHorizontal() const
{
    return AsMatch().AffectsY();
}

bool FeedbackLine::SameAxis(const FeedbackLine& other) const
{
    return (IsVertical() && other.IsVertical()) || (IsHorizontal() && other.IsHorizontal());
}

Spread* FeedbackLine::GetSpread() const
{
    if (spread)
        return spread;
    if (sourceSelection && sourceSelection->GetCount() > 0)
        if (auto* s = DynamicDowncast<Spread>(sourceSelection->GetObjectAt(0)->GetSpread()))
            return s;
    return targetObject ? DynamicDowncast<Spread>(targetObject->GetSpread()) : nullptr;
}

std::optional<std::pair<CPoint, CPoint>> FeedbackLine::Ends(const CRect& source, uint32_t sourceEdge,
                                                            const CRect& target, uint32_t targetEdge)
{
    const CPoint sc(CentreX(source), CentreY(source)), tc(CentreX(target), CentreY(target));
    CPoint t(target.left, target.top);
    switch (targetEdge) {
    case 0: break;
    case kTop: case kBottom: case kCentreY:
        t.y = targetEdge == kTop ? target.top : targetEdge == kBottom ? target.bottom : tc.y;
        t.x = tc.x > sc.x ? target.right : target.left;
        break;
    case kLeft: case kRight: case kCentreX:
        t.x = targetEdge == kLeft ? target.left : targetEdge == kRight ? target.right : tc.x;
        t.y = tc.y > sc.y ? target.bottom : target.top;
        break;
    default: break;
    }
    CPoint s(source.left, source.top);
    switch (sourceEdge) {
    case 0: break;
    case kTop: case kBottom: case kCentreY:
        s.y = t.y;
        s.x = sc.x > tc.x ? source.right : source.left;
        break;
    case kLeft: case kRight: case kCentreX:
        s.x = t.x;
        s.y = sc.y > tc.y ? source.bottom : source.top;
        break;
    default: break;
    }
    if (s.x != t.x && s.y != t.y)
        return std::nullopt;
    return std::make_pair(s, t);
}
