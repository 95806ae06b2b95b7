#pragma once
// Who may see a page, as its web properties hold it. The record (login
// group, hash) lives above this layer; the properties copy, compare and
// store it, and keep it only while it protects the page.
#include "platform/kernel/IPropHandler.h"

#include <memory>

class IPageSecurity : public virtual IPropHandler {
public:
    virtual bool IsPageProtected() const = 0;
    virtual std::unique_ptr<IPageSecurity> ClonePageSecurity() const = 0;
    virtual bool IsSamePageSecurity(const IPageSecurity& other) const = 0;
};
