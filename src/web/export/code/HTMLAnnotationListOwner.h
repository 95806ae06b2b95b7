#pragma once
// Mix-in of everything that carries the user's own code fragments (page
// objects, spreads, layers, table cells, attached HTML pages): the fragments,
// one per insertion slot, and the resource pairs (files the fragments use,
// each with where it is published). The export asks the owner for the
// fragment of every slot it passes while writing a page.
//
// The owner reaches the object that carries it only through the virtual
// operations below, which that object's class overrides.
#include "web/export/code/HTMLAnnotationList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CArchive;
class CObject;
class IClassProperty;

class HTMLAnnotationListOwner {
public:
    // Archive schema written.
    static constexpr int kSchema = 3;
    // Class name of the resource pairs of the resource list.
    static constexpr const char* kResourcePairClass = "ResourceOutputPair";

    HTMLAnnotationListOwner() = default;
    // Fragments re-owned to the new owner, and copies of the resource pairs.
    HTMLAnnotationListOwner(const HTMLAnnotationListOwner& other);
    HTMLAnnotationListOwner& operator=(const HTMLAnnotationListOwner&) = delete;
    virtual ~HTMLAnnotationListOwner();

    // --- What the carrying object answers (base: empty, false, null) ---
    // Display name shown to the user ("$DESC$" of the placeholders).
    virtual void GetDescription(std::wstring& text);
    virtual bool GetHtmlId(std::wstring& id);
    virtual bool GetRowId(std::wstring& id);
    virtual bool GetCellId(std::wstring& id);
    virtual bool GetRowIndexText(std::wstring& text);
    virtual bool GetColumnIndexText(std::wstring& text);
    // The id of the enclosing web form (empty with true when there is none).
    virtual bool GetFormHtmlId(std::wstring& id);
    virtual CObject* GetOwnerObject();

    // --- Fragments ---
    // Replaces the slot's text; an empty text removes the slot's fragment.
    void SetFragment(int32_t slot, const std::wstring& text);
    // The slot's text, or a shared empty string.
    const std::wstring& GetFragment(int32_t slot) const;
    HTMLAnnotationElement* FindFragment(int32_t slot);
    const HTMLAnnotationElement* FindFragment(int32_t slot) const;
    bool HasFragment(int32_t slot) const;
    bool HasAnyFragment() const;
    const HTMLAnnotationList& GetFragments() const { return m_fragments; }

    // Fragments only, re-owned to this owner; the resources stay.
    void CopyFrom(const HTMLAnnotationListOwner& other);
    // Fragments, then the resource pairs.
    void CopyAllFrom(const HTMLAnnotationListOwner& other);
    // Same number of fragments and the same text (case-sensitive) per slot.
    bool IsSameFragments(const HTMLAnnotationListOwner& other) const;

    // --- Storage ---
    // Throws CArchiveException for a schema it cannot read or a short record.
    void Serialize(CArchive& ar);
    bool WriteProperties(IClassProperty* node) const;
    bool ReadProperties(IClassProperty* node);

    // --- Resource pairs (objects of kResourcePairClass, owned) ---
    int GetResourceCount() const { return static_cast<int>(m_resources.size()); }
    CObject* GetResourcePair(int index) const;
    // Appends a pair and takes it over; it must be an IPropHandler too.
    void AddResourcePair(std::unique_ptr<CObject> pair);
    void RemoveAllResources() { m_resources.clear(); }

    // --- Elements and lists, for the editors and the edit commands ---
    // The placeholder of the element's slot with "$DESC$" replaced by its
    // owner's description; empty for a slot without placeholder.
    static std::wstring GetPlaceholderText(const HTMLAnnotationElement& element);
    // Stores the element into its own owner: replaces the slot's text, or
    // appends a copy unless the text is empty. With removeEmpty an element
    // whose text is now empty is removed.
    static void StoreElement(const HTMLAnnotationElement& element, bool removeEmpty);
    // A text equal to its placeholder becomes empty (in the list), then each
    // element is stored, in order.
    static void ApplyFragmentList(HTMLAnnotationList& list, bool removeEmpty);
    // Copies of the elements whose modified flag is set.
    static HTMLAnnotationList CopyModifiedElements(const HTMLAnnotationList& list);
    // The step of the fragment edit commands, the same for Do, Undo and Redo:
    // records the current state of every (owner, slot) of the list (an empty
    // element where the owner has none), applies the list with empty
    // fragments removed, and leaves the recorded state in the list, so that
    // the next call undoes this one.
    static void ExchangeFragmentList(HTMLAnnotationList& list);

private:
    HTMLAnnotationList m_fragments;
    std::vector<std::unique_ptr<CObject>> m_resources;
};
