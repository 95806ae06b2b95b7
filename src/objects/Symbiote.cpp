#include "objects/Symbiote.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/DrawObject.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(Symbiote, CObject, Symbiote::kSchema)

namespace {

// Layers are draw objects that are their own layer; objects/ cannot see the
// Layer class itself.
bool IsLayerObject(DrawObject* object)
{
    return object && object->GetLayer() == object;
}

void WriteLinkedObject(IClassProperty* node, const wchar_t* key, const DrawObject* object)
{
    // An object out of the tree is on its way to be deleted (or sits in an
    // undo record): the stored link must not bring it back.
    if (object && object->GetParent())
        WritePropertyObject(node, key, object);
}

// Reads a nested object entry without taking ownership: the linked objects
// belong to the tree, so the entry is usually a reference to an object read
// elsewhere. A failed read leaves `object` as it was; an object of the wrong
// kind is refused, and deleted when this entry made it.
template <class T>
void ReadLinkedObject(IClassProperty* node, const wchar_t* key, T*& object, bool (*accept)(T*))
{
    IClassProperty* child = node->GetChild(key);
    if (!child || !child->HoldsObject())
        return;
    IPropHandler* handler = nullptr;
    int error = 0;
    if (!child->ReadObject(handler, nullptr, error)) {
        child->OnReadFailed(error, handler);
        return;
    }
    auto* read = dynamic_cast<T*>(handler);
    if (read && (!accept || accept(read)))
        object = read;
    else
        child->OnReadFailed(IClassProperty::READ_FAILED, handler);
}

} // namespace

Symbiote::Symbiote(DrawObject* object1, DrawObject* object2, int32_t relationship, bool linked)
    : m_object1(object1), m_object2(object2), m_relationship(relationship), m_linked(linked)
{
}

Symbiote::Symbiote(DrawObject* layer, int32_t page, DrawObject* object1, DrawObject* object2, int32_t relationship,
                   bool linked)
    : m_object1(object1), m_object2(object2), m_layer(layer), m_page(page), m_relationship(relationship),
      m_linked(linked)
{
}

DrawObject* Symbiote::GetObject(int role) const
{
    switch (role) {
    case ROLE_OBJECT1:
        return m_object1;
    case ROLE_OBJECT2:
        return m_object2;
    default:
        return nullptr;
    }
}

DrawObject* Symbiote::GetOther(const DrawObject* object) const
{
    if (!object)
        return nullptr;
    if (object == m_object1)
        return m_object2;
    if (object == m_object2)
        return m_object1;
    return nullptr;
}

int Symbiote::GetRole(const DrawObject* object) const
{
    if (!object)
        return ROLE_NONE;
    if (object == m_object1)
        return ROLE_OBJECT1;
    if (object == m_object2)
        return ROLE_OBJECT2;
    if (object == m_layer)
        return ROLE_LAYER;
    return ROLE_NONE;
}

int Symbiote::ReleaseObject(const DrawObject* object)
{
    if (!object)
        return ROLE_NONE;
    if (object == m_object1) {
        m_object1 = nullptr;
        return ROLE_OBJECT1;
    }
    if (object == m_object2) {
        m_object2 = nullptr;
        return ROLE_OBJECT2;
    }
    if (object == m_layer) {
        m_layer = nullptr;
        return ROLE_LAYER;
    }
    return ROLE_NONE;
}

void Symbiote::SetObject(DrawObject* object, int role)
{
    switch (role) {
    case ROLE_OBJECT1:
        m_object1 = object;
        break;
    case ROLE_OBJECT2:
        m_object2 = object;
        break;
    case ROLE_LAYER:
        m_layer = object;
        break;
    default:
        break;
    }
}

bool Symbiote::IsValid() const
{
    return m_relationship != REL_PROMOTED_MASTER || (m_object1 && m_layer);
}

void Symbiote::NotifyOthersMoved(DrawObject* sender, bool withLayer)
{
    for (DrawObject* object : {m_object1, m_object2, withLayer ? m_layer : nullptr})
        if (object && object != sender)
            object->AddSymbiote(this);
}

void Symbiote::NotifyOthersChanged(DrawObject* sender, bool withLayer)
{
    // The lists may hold the last references: keep the link alive until the
    // walk is done (unless nothing counts it, as for a link on the stack).
    Kernel::CPtr<Symbiote> keep(GetRefCount() > 0 ? this : nullptr);
    for (DrawObject* object : {m_object1, m_object2, withLayer ? m_layer : nullptr})
        if (object && object != sender)
            object->RemoveSymbiote(this);
}

bool Symbiote::IsAttached() const
{
    return (m_object1 && m_object1->HasSymbiote(this)) || (m_object2 && m_object2->HasSymbiote(this));
}

void Symbiote::CleanUp(const std::vector<Kernel::CPtr<Symbiote>>& collected)
{
    std::vector<DrawObject*> strays;
    for (const Kernel::CPtr<Symbiote>& link : collected) {
        for (DrawObject** object : {&link->m_object1, &link->m_object2}) {
            if (*object && !(*object)->GetParent()) {
                if (std::find(strays.begin(), strays.end(), *object) == strays.end())
                    strays.push_back(*object);
                *object = nullptr;
            }
        }
        if (!link->IsValid())
            link->NotifyOthersChanged(nullptr, true);
    }
    for (DrawObject* stray : strays) {
        const DrawObject::SymbioteList links = stray->GetSymbiotes();
        for (const Kernel::CPtr<Symbiote>& link : links) {
            link->LeaveOtherObjects(stray, false);
            stray->RemoveSymbiote(link.get());
        }
        delete stray;
    }
}

bool Symbiote::GetProperties(IClassProperty* node) const
{
    WriteLinkedObject(node, L"Object1", m_object1);
    WriteLinkedObject(node, L"Object2", m_object2);
    WritePropertyObject(node, L"Layer", m_layer);
    node->AddAttribute(L"Relationship", CVariant(m_relationship));
    node->AddAttribute(L"Page", CVariant(m_page));
    return true;
}

bool Symbiote::SetProperties(IClassProperty* node)
{
    ReadLinkedObject<DrawObject>(node, L"Object1", m_object1, nullptr);
    ReadLinkedObject<DrawObject>(node, L"Object2", m_object2, nullptr);
    ReadLinkedObject<DrawObject>(node, L"Layer", m_layer, &IsLayerObject);
    if (!ReadPropertyInt(node, L"Relationship", m_relationship))
        m_relationship = REL_NONE;
    ReadPropertyInt(node, L"Page", m_page);
    m_linked = true;
    return true;
}
