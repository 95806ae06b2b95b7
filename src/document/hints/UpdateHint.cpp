#include "document/hints/UpdateHint.h"

#include "document/core/KendrelDoc.h"

namespace {

HintBroadcaster& Broadcaster()
{
    static HintBroadcaster broadcaster;
    return broadcaster;
}

} // namespace

void UpdateHint::DeliverTo(KendrelDoc& document) const
{
    document.OnHint(m_hint, m_object, m_sender);
}

void SetHintBroadcaster(HintBroadcaster broadcaster)
{
    Broadcaster() = std::move(broadcaster);
}

bool BroadcastUpdateHint(IHintHandler* sender, int hint, CObject* object)
{
    const HintBroadcaster& broadcaster = Broadcaster();
    if (!broadcaster)
        return false;
    // Built here and gone after the call: receivers keep nothing of it.
    const UpdateHint record(sender, hint, object);
    return broadcaster(record);
}
