#pragma once
// Stands in for one class of web object that older documents hold and this
// version no longer makes: the stored object becomes a copy of the
// document's placeholder picture where it stood, named after the kind.
#include "platform/kernel/IObjectSink.h"

#include <string>

class OldWebObjectSinks;

class ReplaceWebObjectSink : public IObjectSink {
public:
    ReplaceWebObjectSink(OldWebObjectSinks& owner, std::string className, std::wstring description)
        : m_owner(owner), m_className(std::move(className)), m_description(std::move(description))
    {
    }

    IPropHandler* Replace(IClassProperty* node) override;
    const char* GetClassName() const override { return m_className.c_str(); }
    const std::wstring& GetDescription() const { return m_description; }

private:
    OldWebObjectSinks& m_owner;
    std::string m_className;
    std::wstring m_description;
};
