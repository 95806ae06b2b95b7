#include "cmdtargets/TargetHelpers.h"

#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "view/BaseCmdTarget.h"

#include <algorithm>
#include <vector>

namespace CmdTargets {

bool HasObjects(const Selection* selection)
{
    return selection && !selection->IsEmpty();
}

bool PassesArrangeRule(const Selection* selection)
{
    if (!HasObjects(selection))
        return false;
    const auto& entries = selection->GetEntries();
    return std::none_of(entries.begin(), entries.end(), [](const Selection::Entry& e) {
        return e.object->GetInlineHolder() || BaseCmdTarget::IsObjectOfClass(e.object, "ButtonTextObject");
    });
}

DrawObject* ObjectAtPaperPoint(const BaseCmdTarget& target, CPoint paper)
{
    TileEngine* engine = target.GetTileEngine();
    if (!engine)
        return nullptr;
    std::vector<DrawObject*> hits;
    engine->HitTestPoint(hits, paper);
    for (DrawObject* hit : hits)
        if (hit && !hit->IsSpreadOrLayer())
            return hit;
    return nullptr;
}

} // namespace CmdTargets
