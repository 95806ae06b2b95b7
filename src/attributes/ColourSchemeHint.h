#pragma once
// The object of update hint 23: a scheme of the application's library was
// inserted (kind 1) or removed (kind 2) at the index. Lives on the sender's
// stack while the hint is broadcast.
#include "attributes/ColourScheme.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"

class ColourSchemeHint : public CObject {
public:
    enum Kind : int { kInserted = 1, kRemoved = 2 };
    ColourSchemeHint(ColourScheme* scheme, int kind, int index) : m_scheme(scheme), m_kind(kind), m_index(index) {}
    ColourScheme* GetScheme() const { return m_scheme.get(); }
    int GetKind() const { return m_kind; }
    int GetIndex() const { return m_index; }

private:
    Kernel::CPtr<ColourScheme> m_scheme;
    int m_kind;
    int m_index;
};
