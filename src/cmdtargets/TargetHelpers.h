#pragma once
// Small questions about objects and selections that several command targets
// ask.
#include "platform/classlib/CObject.h"

class DrawObject;
class Selection;

namespace CmdTargets {

// Not empty, nothing inline in text, no button text.
bool PassesArrangeRule(const Selection* selection);
bool HasObjects(const Selection* selection);

} // namespace CmdTargets
