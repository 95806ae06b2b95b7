#include "web/export/code/HTMLAnnotationListOwner.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/diagnostics/Diagnostics.h"
#include "web/export/code/HTMLAnnotationSlots.h"
#include "document/core/MergeTokens.h"

namespace {

constexpr const wchar_t* kAnnotationTag = L"HTMLAnnotation";
constexpr const wchar_t* kIdKey = L"Id";
constexpr const wchar_t* kValueKey = L"Value";
constexpr const wchar_t* kResourceListTag = L"ResourceList";
constexpr std::wstring_view kDescToken = L"$DESC$";

const IPropHandler* AsHandler(const CObject* object)
{
    return dynamic_cast<const IPropHandler*>(object);
}

// A deep copy of a resource pair through its own property form, so that the
// owner needs no knowledge of the pair's class.
std::unique_ptr<CObject> ClonePair(const CObject& pair)
{
    const IPropHandler* handler = AsHandler(&pair);
    if (!handler)
        return nullptr;
    auto session = OCClassPropertySession::Create();
    session->SetSaveDefaults(true);
    session->SetLoadDefaults(true);
    IClassProperty* node = session->CreateProperty(L"Pair");
    WritePropertyObject(node, nullptr, handler);
    int error = 0;
    CObject* copy = nullptr;
    if (!ReadPropertyObject(node, nullptr, copy, nullptr, error))
        return nullptr;
    return std::unique_ptr<CObject>(copy);
}

} // namespace

HTMLAnnotationListOwner::HTMLAnnotationListOwner(const HTMLAnnotationListOwner& other)
{
    CopyAllFrom(other);
}

HTMLAnnotationListOwner::~HTMLAnnotationListOwner() = default;

void HTMLAnnotationListOwner::GetDescription(std::wstring& text)
{
    text.clear();
}

bool HTMLAnnotationListOwner::GetHtmlId(std::wstring& id)
{
    id.clear();
    return false;
}

bool HTMLAnnotationListOwner::GetRowId(std::wstring& id)
{
    id.clear();
    return false;
}

bool HTMLAnnotationListOwner::GetCellId(std::wstring& id)
{
    id.clear();
    return false;
}

bool HTMLAnnotationListOwner::GetRowIndexText(std::wstring& text)
{
    text.clear();
    return false;
}

bool HTMLAnnotationListOwner::GetColumnIndexText(std::wstring& text)
{
    text.clear();
    return false;
}

bool HTMLAnnotationListOwner::GetFormHtmlId(std::wstring& id)
{
    id.clear();
    return false;
}

CObject* HTMLAnnotationListOwner::GetOwnerObject()
{
    return nullptr;
}

// --- Fragments ---

HTMLAnnotationElement* HTMLAnnotationListOwner::FindFragment(int32_t slot)
{
    for (HTMLAnnotationElement& element : m_fragments)
        if (element.GetSlot() == slot && element.GetOwner() == this)
            return &element;
    return nullptr;
}

const HTMLAnnotationElement* HTMLAnnotationListOwner::FindFragment(int32_t slot) const
{
    return const_cast<HTMLAnnotationListOwner*>(this)->FindFragment(slot);
}

void HTMLAnnotationListOwner::SetFragment(int32_t slot, const std::wstring& text)
{
    if (HTMLAnnotationElement* element = FindFragment(slot)) {
        if (text.empty())
            m_fragments.RemoveAt(static_cast<size_t>(element - &m_fragments[0]));
        else
            element->SetText(text);
    } else if (!text.empty()) {
        m_fragments.AddTail(HTMLAnnotationElement(this, slot, text));
    }
}

const std::wstring& HTMLAnnotationListOwner::GetFragment(int32_t slot) const
{
    static const std::wstring empty;
    const HTMLAnnotationElement* element = FindFragment(slot);
    return element ? element->GetText() : empty;
}

bool HTMLAnnotationListOwner::HasFragment(int32_t slot) const
{
    const HTMLAnnotationElement* element = FindFragment(slot);
    return element && !element->IsEmpty();
}

bool HTMLAnnotationListOwner::HasAnyFragment() const
{
    for (const HTMLAnnotationElement& element : m_fragments)
        if (!element.IsEmpty())
            return true;
    return false;
}

void HTMLAnnotationListOwner::CopyFrom(const HTMLAnnotationListOwner& other)
{
    if (&other == this)
        return;
    m_fragments = other.m_fragments;
    for (HTMLAnnotationElement& element : m_fragments)
        element.SetOwner(this);
}

void HTMLAnnotationListOwner::CopyAllFrom(const HTMLAnnotationListOwner& other)
{
    if (&other == this)
        return;
    CopyFrom(other);
    m_resources.clear();
    for (const auto& pair : other.m_resources)
        if (auto copy = ClonePair(*pair))
            m_resources.push_back(std::move(copy));
}

bool HTMLAnnotationListOwner::IsSameFragments(const HTMLAnnotationListOwner& other) const
{
    if (m_fragments.GetCount() != other.m_fragments.GetCount())
        return false;
    for (const HTMLAnnotationElement& element : m_fragments) {
        const HTMLAnnotationElement* match = other.FindFragment(element.GetSlot());
        if (!match || match->GetText() != element.GetText())
            return false;
    }
    return true;
}

// --- Storage ---

void HTMLAnnotationListOwner::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        int32_t count = 0;
        for (const HTMLAnnotationElement& element : m_fragments)
            count += element.IsEmpty() ? 0 : 1;
        ar << count;
        for (const HTMLAnnotationElement& element : m_fragments) {
            if (element.IsEmpty())
                continue;
            std::wstring text = element.GetText();
            EncodeMergeTokens(text);
            ar << element.GetSlot() << text;
        }
        ar << static_cast<int32_t>(m_resources.size());
        for (const auto& pair : m_resources)
            ar.WriteObject(pair.get());
        return;
    }

    if (schema < 1 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        ar.ThrowArchive(CArchiveException::genericException);
    for (int32_t i = 0; i < count; ++i) {
        int32_t slot = 0;
        std::wstring text;
        ar >> slot >> text;
        if (schema >= 2)
            DecodeMergeTokens(text);
        SetFragment(slot, text);
    }

    int32_t resources = 0;
    ar >> resources;
    if (resources < 0)
        ar.ThrowArchive(CArchiveException::genericException);
    // Older records hold a list of bare file resources, which this program
    // never wrote; only their empty form is read.
    const CRuntimeClass* pairClass = CRuntimeClass::FromName(std::string_view(kResourcePairClass));
    if (resources > 0 && (schema < 3 || !pairClass))
        ar.ThrowArchive(CArchiveException::badClass);
    m_resources.clear();
    for (int32_t i = 0; i < resources; ++i)
        m_resources.emplace_back(ar.ReadNewObject(pairClass));
}

bool HTMLAnnotationListOwner::WriteProperties(IClassProperty* node) const
{
    for (const HTMLAnnotationElement& element : m_fragments) {
        if (element.IsEmpty())
            continue;
        IClassProperty* child = node->AddProperty(kAnnotationTag);
        child->AddAttribute(kIdKey, CVariant(element.GetSlot()));
        WriteHtmlStringProperty(child, kValueKey, element.GetText());
    }
    if (!m_resources.empty()) {
        IClassProperty* list = node->AddProperty(kResourceListTag);
        for (const auto& pair : m_resources)
            WritePropertyObject(list, IClassProperty::ITEM_TAG, AsHandler(pair.get()), PROP_WRITE_EMPTY);
    }
    return true;
}

bool HTMLAnnotationListOwner::ReadProperties(IClassProperty* node)
{
    for (IClassProperty* child : node->GetChildren(kAnnotationTag)) {
        int32_t slot = 0;
        std::wstring text;
        if (ReadPropertyInt(child, kIdKey, slot) && ReadHtmlStringProperty(child, kValueKey, text))
            SetFragment(slot, text);
    }
    m_resources.clear();
    if (IClassProperty* list = node->GetChild(kResourceListTag)) {
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            CObject* pair = nullptr;
            int error = 0;
            // An item that is no object of a known class cannot be kept.
            if (item->HoldsObject() && ReadPropertyObject(item, nullptr, pair, nullptr, error))
                m_resources.emplace_back(pair);
        }
    }
    return true;
}

// --- Resource pairs ---

CObject* HTMLAnnotationListOwner::GetResourcePair(int index) const
{
    if (index < 0 || index >= GetResourceCount())
        return nullptr;
    return m_resources[static_cast<size_t>(index)].get();
}

void HTMLAnnotationListOwner::AddResourcePair(std::unique_ptr<CObject> pair)
{
    VT_CONTRACT(!pair || AsHandler(pair.get()));
    if (pair && AsHandler(pair.get()))
        m_resources.push_back(std::move(pair));
}

// --- Elements and lists ---

std::wstring HTMLAnnotationListOwner::GetPlaceholderText(const HTMLAnnotationElement& element)
{
    std::wstring text(HTMLAnnotationSlots::GetPlaceholder(element.GetSlot()));
    size_t pos = text.find(kDescToken);
    if (pos == std::wstring::npos)
        return text;
    std::wstring description;
    if (HTMLAnnotationListOwner* owner = element.GetOwner())
        owner->GetDescription(description);
    while (pos != std::wstring::npos) {
        text.replace(pos, kDescToken.size(), description);
        pos = text.find(kDescToken, pos + description.size());
    }
    return text;
}

void HTMLAnnotationListOwner::StoreElement(const HTMLAnnotationElement& element, bool removeEmpty)
{
    HTMLAnnotationListOwner* owner = element.GetOwner();
    if (!owner)
        return;
    if (HTMLAnnotationElement* held = owner->FindFragment(element.GetSlot())) {
        held->SetText(element.GetText());
        if (removeEmpty && held->IsEmpty())
            owner->m_fragments.RemoveAt(static_cast<size_t>(held - &owner->m_fragments[0]));
    } else if (!element.IsEmpty()) {
        owner->m_fragments.AddTail(element);
    }
}

void HTMLAnnotationListOwner::ApplyFragmentList(HTMLAnnotationList& list, bool removeEmpty)
{
    for (HTMLAnnotationElement& element : list) {
        if (element.GetText() == GetPlaceholderText(element))
            element.SetText(std::wstring());
        StoreElement(element, removeEmpty);
    }
}

HTMLAnnotationList HTMLAnnotationListOwner::CopyModifiedElements(const HTMLAnnotationList& list)
{
    HTMLAnnotationList modified;
    for (const HTMLAnnotationElement& element : list)
        if (element.IsModified())
            modified.AddTail(element);
    return modified;
}

void HTMLAnnotationListOwner::ExchangeFragmentList(HTMLAnnotationList& list)
{
    HTMLAnnotationList recorded;
    for (const HTMLAnnotationElement& element : list) {
        HTMLAnnotationListOwner* owner = element.GetOwner();
        const HTMLAnnotationElement* held = owner ? owner->FindFragment(element.GetSlot()) : nullptr;
        recorded.AddTail(held ? *held : HTMLAnnotationElement(owner, element.GetSlot(), std::wstring()));
    }
    ApplyFragmentList(list, true);
    list = std::move(recorded);
}
