// An object's list of symbiotes: the counted links that tie it to other
// objects of its layer. The object holds one reference on each.
#include "objects/DrawObject.h"

#include "document/core/ISpread.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/Symbiote.h"
#include "platform/common/props/IPropSession.h"

#include <algorithm>

namespace {

bool Matches(const Symbiote& s, int kind, const CRuntimeClass* cls, bool activeOnly)
{
    return (kind < 0 || s.GetKind() == kind) && (!cls || s.IsOfClass(cls)) &&
           (!activeOnly || (s.IsEnabled() && s.IsActive()));
}

} // namespace

void DrawObject::AddSymbiote(Symbiote* symbiote)
{
    if (symbiote && !HasSymbiote(symbiote))
        m_symbiotes.emplace_back(symbiote);
}

void DrawObject::RemoveSymbiote(Symbiote* symbiote)
{
    auto it = std::find(m_symbiotes.begin(), m_symbiotes.end(), symbiote);
    if (it != m_symbiotes.end())
        m_symbiotes.erase(it);
}

bool DrawObject::HasSymbiote(const Symbiote* symbiote) const
{
    return std::any_of(m_symbiotes.begin(), m_symbiotes.end(),
                       [symbiote](const Kernel::CPtr<Symbiote>& s) { return s.get() == symbiote; });
}

Kernel::CPtr<Symbiote> DrawObject::FindSymbiote(int kind, const CRuntimeClass* cls) const
{
    for (const Kernel::CPtr<Symbiote>& s : m_symbiotes)
        if (Matches(*s, kind, cls, false))
            return s;
    return nullptr;
}

void DrawObject::CollectSymbiotes(SymbioteList& out, int kind, const CRuntimeClass* cls, bool activeOnly) const
{
    for (const Kernel::CPtr<Symbiote>& s : m_symbiotes)
        if (Matches(*s, kind, cls, activeOnly))
            out.push_back(s);
}

bool DrawObject::HasActiveSymbiote(bool anySpread)
{
    if (!anySpread) {
        DrawObject* spread = GetSpread();
        if (!spread || spread->IsMasterSpread())
            return false;
    }
    return std::any_of(m_symbiotes.begin(), m_symbiotes.end(),
                       [](const Kernel::CPtr<Symbiote>& s) { return s->IsEnabled() && s->IsActive(); });
}

void DrawObject::CollectPersistentSymbiotes(SymbioteList& out) const
{
    for (const Kernel::CPtr<Symbiote>& s : m_symbiotes)
        if (s->IsPersistent())
            out.push_back(s);
}

bool DrawObject::IsLinkedToPage(int spreadValue, int pageValue) const
{
    for (const Kernel::CPtr<Symbiote>& s : m_symbiotes) {
        if (s->GetKind() != Symbiote::REL_PROMOTED_MASTER || !s->IsEnabled() || !s->IsActive())
            continue;
        DrawObject* layer = s->GetLayer();
        auto* spread = layer ? dynamic_cast<ISpread*>(layer->GetSpread()) : nullptr;
        if (spread && spread->GetIndex() == spreadValue && s->GetPage() == pageValue)
            return true;
    }
    return false;
}

void DrawObject::RemoveSymbiotes(SymbioteList& out, const std::function<bool(const Symbiote&)>& filter)
{
    SymbioteList kept;
    for (Kernel::CPtr<Symbiote>& s : m_symbiotes) {
        if (filter && !filter(*s)) {
            kept.push_back(std::move(s));
            continue;
        }
        s->LeaveOtherObjects(this, false);
        out.push_back(std::move(s));
    }
    m_symbiotes = std::move(kept);
}

void DrawObject::AttachSymbiotes(const SymbioteList& list)
{
    for (const Kernel::CPtr<Symbiote>& s : list) {
        s->JoinOtherObjects(this, false);
        AddSymbiote(s.get());
    }
}

bool DrawObject::IsHiddenByMaster()
{
    DrawObject* spread = GetSpread();
    auto* numbered = dynamic_cast<ISpread*>(spread);
    if (!numbered || !spread->IsMasterSpread())
        return false;
    // The page the master is being drawn under.
    int spreadValue = 0, pageValue = 0;
    bool fixed = false;
    numbered->GetPageNumbering(spreadValue, pageValue, fixed);
    if (!fixed)
        return false;
    return IsLinkedToPage(spreadValue, pageValue);
}

void DrawObject::DetachSymbiotes()
{
    // Each symbiote forgets this object before the list drops its reference.
    SymbioteList list = std::move(m_symbiotes);
    m_symbiotes.clear();
    for (const Kernel::CPtr<Symbiote>& s : list)
        s->ReleaseObject(this);
}

void DrawObject::WriteSymbiotes(IClassProperty* bag) const
{
    IPropSession* session = bag->GetSession();
    long persist = 0;
    if (!session || !session->GetEnum(L"PersistSymbiotes", persist) || persist == 0)
        return;
    SymbioteList persistent;
    CollectPersistentSymbiotes(persistent);
    std::vector<const Symbiote*> raw;
    raw.reserve(persistent.size());
    for (const Kernel::CPtr<Symbiote>& s : persistent)
        raw.push_back(s.get());
    WritePropertyObjectList(bag, L"Symbiotes", raw.begin(), raw.end());
}

bool DrawObject::ReadSymbiotes(IClassProperty* bag)
{
    m_symbiotes.clear();
    std::vector<Symbiote*> read;
    const bool all = ReadPropertyObjectList(bag, L"Symbiotes", read);
    for (Symbiote* s : read)
        if (s) // entries that could not be read are dropped
            m_symbiotes.emplace_back(s);
    return all;
}
