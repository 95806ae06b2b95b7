#pragma once
// One piece of the user's own HTML, style or script text, bound to one
// numbered insertion slot of its owner. An empty text stands for no fragment.
#include "platform/classlib/CObject.h"

#include <cstdint>
#include <string>

class HTMLAnnotationListOwner;

class HTMLAnnotationElement : public CObject {
    VT_DECLARE_DYNCREATE(HTMLAnnotationElement)

public:
    HTMLAnnotationElement() = default;
    HTMLAnnotationElement(HTMLAnnotationListOwner* owner, int32_t slot, std::wstring text)
        : m_owner(owner), m_slot(slot), m_text(std::move(text))
    {
    }
    // A copy is a fresh edit: the modified flag starts cleared.
    HTMLAnnotationElement(const HTMLAnnotationElement& other)
        : CObject(other), m_owner(other.m_owner), m_slot(other.m_slot), m_text(other.m_text)
    {
    }
    HTMLAnnotationElement& operator=(const HTMLAnnotationElement& other) = default;

    HTMLAnnotationListOwner* GetOwner() const { return m_owner; }
    void SetOwner(HTMLAnnotationListOwner* owner) { m_owner = owner; }
    int32_t GetSlot() const { return m_slot; }
    void SetSlot(int32_t slot) { m_slot = slot; }
    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text) { m_text = std::move(text); }
    bool IsEmpty() const { return m_text.empty(); }
    // Set by an editor commit when the text changed.
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

private:
    HTMLAnnotationListOwner* m_owner = nullptr; // not owned
    int32_t m_slot = 0;
    std::wstring m_text;
    bool m_modified = false;
};
