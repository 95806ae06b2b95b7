#pragma once
// Page objects of kinds the program does not make yet (inline frames,
// search result frames, search boxes) stand in as shapes that reach those
// kinds' visit operations, as the kinds' own objects will.
#include "objects/shapes/QuickShape.h"
#include "visitors/VisitorObject.h"

namespace vt::test {

class KindStandIn : public QuickShape {
public:
    enum class Kind { kInlineFrame, kSearchResults, kSearchBox };
    explicit KindStandIn(Kind kind) : m_kind(kind) {}
    int Accept(VisitorObject* visitor) override
    {
        switch (m_kind) {
        case Kind::kInlineFrame: return visitor->VisitIFrameObject(Visited<IFrameObject>::FromNode(this));
        case Kind::kSearchResults: return visitor->VisitSiteSearchObject(Visited<SiteSearchObject>::FromNode(this));
        case Kind::kSearchBox: break;
        }
        return visitor->VisitSiteSearchQueryObject(Visited<SiteSearchQueryObject>::FromNode(this));
    }

private:
    Kind m_kind;
};

} // namespace vt::test
