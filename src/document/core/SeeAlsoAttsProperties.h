#pragma once
// The stored form of the document's see-also records ("SeeAlso"): the text
// engine's records, held by reference and written as one item per target
// with the entry path it belongs to.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CSeeAlsoAtts.h"

class SeeAlsoAttsProperties : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(SeeAlsoAttsProperties)

public:
    SeeAlsoAttsProperties() : m_atts(new Story::CSeeAlsoAtts) {}

    Story::CSeeAlsoAtts& Get() const { return *m_atts; }
    // Takes over the records (an edited clone replaces the held ones).
    void Set(Kernel::CPtr<Story::CSeeAlsoAtts> atts)
    {
        if (atts)
            m_atts = std::move(atts);
    }

    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "SeeAlsoAttsProperties"; }

private:
    Kernel::CPtr<Story::CSeeAlsoAtts> m_atts;
};
