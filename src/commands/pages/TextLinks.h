#pragma once
// Links in text given new targets: every run of a story that carries a
// link of one kind is offered to a function that answers the link it is to
// carry instead (null: unchanged). The changes are made once all runs are
// seen, since a change may split or join runs.
#include "platform/kernel/CRefCount.h"

#include <functional>

namespace Story {
class CHyperLinkAtt;
class CStory;
} // namespace Story

namespace TextLinks {

using Aim = std::function<Kernel::CPtr<Story::CHyperLinkAtt>(const Story::CHyperLinkAtt&)>;

// The number of runs changed.
int Reaim(Story::CStory& story, int type, const Aim& aim);

} // namespace TextLinks
