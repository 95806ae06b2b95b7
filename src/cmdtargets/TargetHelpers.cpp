#include "cmdtargets/TargetHelpers.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "view/BaseCmdTarget.h"

#include <algorithm>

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

} // namespace CmdTargets
