#pragma once
// One attribute value of an object style. The id names the kind (1 object
// fill, 2 object transparency, 3 line fill, 4 line transparency, 5 border,
// 6 warp, 7 decoration, 8 poly-fill mode, 50 line style, 101 text characters,
// 200 text paragraphs, 400 filter effects, 900 3-D); the kinds derive from
// this class and add their values, commands and editing.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <cstdint>
#include <string>

class ObStyle;

class ObStyleAtt : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ObStyleAtt)

public:
    static constexpr int kSchema = 1;

    explicit ObStyleAtt(uint32_t id = 0) : m_id(id) {}
    ObStyleAtt(const ObStyleAtt& other) : IPropHandler(), CObject(), m_id(other.m_id) {}
    ~ObStyleAtt() override = default;

    uint32_t GetId() const { return m_id; }
    void SetId(uint32_t id) { m_id = id; }

    // Copies the id; kinds copy their values too.
    virtual ObStyleAtt& CopyFrom(const ObStyleAtt& other);
    virtual bool IsEqualTo(const ObStyleAtt& other) const { return IsSameAs(&other); }
    // Same run-time class and id; kinds compare their values too.
    virtual bool IsSameAs(const ObStyleAtt* other) const;
    // Appends the kind's display name to a description.
    virtual void AppendName(std::wstring& text) const {}
    // Lets the user change the value; true when it changed. The base has
    // nothing to edit.
    virtual bool Edit(ObStyle& style) { return false; }
    // Whether the attribute can be switched on and edited now.
    virtual bool IsEnabled() const { return true; }
    // Whether the style's flags hold this attribute's id.
    virtual bool IsIncludedIn(const ObStyle& style) const;
    // A new copy of the same class. Kinds copy their values; this base makes
    // an object of the attribute's own class and gives it CopyFrom.
    virtual std::unique_ptr<ObStyleAtt> Clone() const;
    // The same as Clone; the name the style list uses.
    std::unique_ptr<ObStyleAtt> Duplicate() const { return Clone(); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt"; }

private:
    uint32_t m_id = 0;
};
