#pragma once
// An update hint for every open document, from code that has none at hand
// (the colour, line-style and scheme tables, colour management, the object
// browser). The application installs the delivery, which hands the hint to
// each open document's hint handler and so to its views.
#include "platform/classlib/CObject.h"

#include <functional>

class IHintHandler;
class KendrelDoc;

class UpdateHint : public CObject {
public:
    UpdateHint(IHintHandler* sender, int hint, CObject* object) : m_sender(sender), m_hint(hint), m_object(object) {}

    IHintHandler* GetSender() const { return m_sender; }
    int GetHint() const { return m_hint; }
    CObject* GetObject() const { return m_object; }

    // Every open document's OnHint with the hint's sender, number and object.
    void DeliverTo(KendrelDoc& document) const;

private:
    IHintHandler* m_sender; // the sending view; none in every broadcast so far
    int m_hint;
    CObject* m_object;      // not owned
};

// The application's delivery of a broadcast; answers whether it was taken.
using HintBroadcaster = std::function<bool(const UpdateHint&)>;
// The previous delivery is replaced; an empty one stops delivery.
void SetHintBroadcaster(HintBroadcaster broadcaster);

// False when no delivery is installed (no application: nothing receives it).
bool BroadcastUpdateHint(IHintHandler* sender, int hint, CObject* object);
