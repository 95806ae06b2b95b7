#pragma once
// Record and property-bag round trips shared by the text engine's tests.

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/kernel/IPropHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace story_test {

template <class T>
std::string Store(T& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    return file.Detach();
}

template <class T>
void Load(T& object, std::string bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

// The handler's properties as XML text.
inline std::string ToXml(const IPropHandler& from)
{
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"document", true);
    EXPECT_TRUE(from.GetProperties(node));
    std::string xml;
    EXPECT_TRUE(WriteProperties(node, xml));
    return xml;
}

// Reads XML into the handler; its answer.
inline bool FromXml(const std::string& xml, IPropHandler& into)
{
    auto in = OCClassPropertySession::Create();
    IClassProperty* root = in->GetFork(L"document", true);
    return XMLReadProperties(root, xml) && into.SetProperties(root);
}

// Writes the handler into a bag, through XML, and reads it into `into`.
inline void PropertyRoundTrip(const IPropHandler& from, IPropHandler& into)
{
    ASSERT_TRUE(FromXml(ToXml(from), into));
}

} // namespace story_test
