#pragma once
// Who may see a page of the site: the page asks for a login, and names the
// user group allowed in. Only the published page's script checks this; it
// hides the page from casual visitors and is no protection of its content.
#include "attributes/IPageSecurity.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <string>

class SpreadSecurityAttributes : public CObject, public IPageSecurity {
    VT_DECLARE_SERIAL(SpreadSecurityAttributes)

public:
    static constexpr int kSchema = 1;

    SpreadSecurityAttributes() = default;
    SpreadSecurityAttributes(bool isProtected, std::wstring name, std::wstring hash, std::string key)
        : m_protected(isProtected), m_hash(std::move(hash)), m_name(std::move(name)), m_key(std::move(key))
    {
    }
    SpreadSecurityAttributes(const SpreadSecurityAttributes& other) : IPropHandler(), CObject() { *this = other; }
    SpreadSecurityAttributes& operator=(const SpreadSecurityAttributes& other)
    {
        m_protected = other.m_protected;
        m_hash = other.m_hash;
        m_name = other.m_name;
        m_key = other.m_key;
        return *this;
    }

    bool IsProtected() const { return m_protected; }
    const std::wstring& GetHash() const { return m_hash; }
    const std::wstring& GetName() const { return m_name; }
    const std::string& GetKey() const { return m_key; }

    virtual bool IsEqual(const SpreadSecurityAttributes& other) const;
    bool IsPageProtected() const override { return m_protected; }
    std::unique_ptr<IPageSecurity> ClonePageSecurity() const override
    {
        return std::make_unique<SpreadSecurityAttributes>(*this);
    }
    bool IsSamePageSecurity(const IPageSecurity& other) const override
    {
        const auto* same = dynamic_cast<const SpreadSecurityAttributes*>(&other);
        return same && IsEqual(*same);
    }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "SpreadSecurityAttributes"; }

private:
    bool m_protected = false;
    std::wstring m_hash;
    std::wstring m_name;
    std::string m_key; // 8-bit; stored in wide form
};
