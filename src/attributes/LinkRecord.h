#pragma once
// Base of the records that a link owns for one link kind only (the shopping
// cart action and its parameter list of an e-commerce link). The link copies,
// compares and stores them through this base, so it needs no knowledge of the
// web-form and e-commerce classes that derive from it.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class LinkRecord : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(LinkRecord)

public:
    ~LinkRecord() override = default;
    // A new record of the same class with the same values.
    virtual std::unique_ptr<LinkRecord> Clone() const = 0;
    // Same class and same values.
    virtual bool IsEqual(const LinkRecord& other) const = 0;

protected:
    LinkRecord() = default;
    LinkRecord(const LinkRecord&) : IPropHandler(), CObject() {}
    LinkRecord& operator=(const LinkRecord&) { return *this; }
};
