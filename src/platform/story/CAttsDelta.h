#pragma once
// A change of text attributes: the attributes it sets, by the engine's
// attribute number, and optionally the style it applies. Paragraph and glyph
// changes derive from it. Shared by reference count; a copy is independent
// (object attributes, which never change once shared, are shared by copies).
//
// Plain values are integers or texts (font names); other kinds are refused.
// Object attributes (CAtt) are numbered apart from the plain values.

#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CAtt.h"

#include <map>
#include <string>

namespace Story {

class CAttsDelta : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(CAttsDelta)
public:
    // Version of the record this class writes.
    static constexpr int kSchema = 2;

    CAttsDelta() = default;
    CAttsDelta(const CAttsDelta& other);
    CAttsDelta& operator=(const CAttsDelta& other);

    // False (and nothing changes) for a value that is neither an integer nor a text.
    bool Add(int attribute, const CVariant& value);
    bool Remove(int attribute);
    // The value set for the attribute, null when the change leaves it.
    const CVariant* Get(int attribute) const;
    bool Has(int attribute) const { return m_values.count(attribute) != 0; }
    const std::map<int, CVariant>& GetValues() const { return m_values; }

    // Object attributes; a null attribute is refused.
    bool AddAtt(int attribute, const CAtt* att);
    bool RemoveAtt(int attribute) { return m_atts.erase(attribute) != 0; }
    const CAtt* GetAtt(int attribute) const;
    const std::map<int, Kernel::CPtr<const CAtt>>& GetAtts() const { return m_atts; }

    // The style the change applies; empty for none.
    const std::wstring& GetStyleName() const { return m_styleName; }
    void SetStyleName(std::wstring name) { m_styleName = std::move(name); }

    // Lays `change` over this one: its values and object attributes replace
    // those of the same number, and its style (when it names one) replaces
    // the style.
    void Merge(const CAttsDelta& change);

    // Sets the same attributes (by number, values aside) and a style exactly
    // when the other does: the mark of the same command given twice.
    bool ChangesSameAttributes(const CAttsDelta& other) const;

    // Changes nothing: no attribute and no style.
    bool IsEmpty() const { return m_values.empty() && m_atts.empty() && m_styleName.empty(); }
    // Same class, style, values (of the same type) and equal object attributes.
    bool operator==(const CAttsDelta& other) const;
    bool operator!=(const CAttsDelta& other) const { return !(*this == other); }

    // Own version, style name, count, then per attribute its number, a type
    // byte and the value; then the count of object attributes and per
    // attribute its number and the object. Version 1 records hold no object
    // attributes. A record of an unknown version, an unknown type, an
    // impossible count or a missing object throws CArchiveException.
    void Serialize(CArchive& ar) override;
    // "Style" (when set), one "Att" child per value with "Id" and "Value",
    // and one "Obj" child per object attribute with "Id" and the object.
    bool GetProperties(IClassProperty* node) const override;
    // Replaces the change; an item without a usable number, value or object
    // is skipped.
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    std::map<int, CVariant> m_values;
    std::map<int, Kernel::CPtr<const CAtt>> m_atts;
    std::wstring m_styleName;
};

} // namespace Story
