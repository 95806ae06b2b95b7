#pragma once
// Small questions about objects and selections that several command targets
// ask.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CPoint.h"

class BaseCmdTarget;
class DrawObject;
class Selection;

namespace CmdTargets {

// Not empty, nothing inline in text, no button text.
bool PassesArrangeRule(const Selection* selection);
bool HasObjects(const Selection* selection);
// The first object under a pasteboard point of the target's view (an inner
// spread counts); null over empty pasteboard.
DrawObject* ObjectAtPaperPoint(const BaseCmdTarget& target, CPoint paper);

} // namespace CmdTargets
