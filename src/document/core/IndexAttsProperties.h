#pragma once
// The stored form of the document's index settings ("IndexAtts"): the text
// engine's index definition, held by reference and written as properties.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CIndexAtts.h"

class IndexAttsProperties : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(IndexAttsProperties)

public:
    IndexAttsProperties() : m_atts(new Story::CIndexAtts) {}

    Story::CIndexAtts& Get() const { return *m_atts; }

    // The record lives in the document's named properties only.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "IndexAttsProperties"; }

private:
    Kernel::CPtr<Story::CIndexAtts> m_atts;
};
