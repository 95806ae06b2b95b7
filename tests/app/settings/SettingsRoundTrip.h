#pragma once
// Round trips of settings through the two stored forms: the property bag
// (as XML text) and the archive record.

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vt::test {

// Writes the handler into a bag, lets `edit` change the bag, writes it as XML
// and reads that into `into`.
inline void PropertyRoundTrip(const IPropHandler& from, IPropHandler& into,
                              const std::function<void(IClassProperty*)>& edit = {})
{
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"document", true);
    ASSERT_TRUE(from.GetProperties(node));
    if (edit)
        edit(node);
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* root = in->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root, xml));
    in->PrepareObjectMap();
    ASSERT_TRUE(into.SetProperties(root));
}

// Stores `from` with its Serialize and loads the record into `into`.
inline void ArchiveRoundTrip(CObject& from, CObject& into)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        from.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    into.Serialize(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

} // namespace vt::test
