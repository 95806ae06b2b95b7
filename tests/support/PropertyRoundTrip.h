#pragma once
// An object's named properties written as XML text and read back into
// another object, each side in a session of its own.
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/kernel/IPropHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace vt::test {

inline testing::AssertionResult XmlRoundTrip(const IPropHandler& from, IPropHandler& into, bool saveDefaults = false)
{
    auto out = OCClassPropertySession::Create();
    out->SetSaveDefaults(saveDefaults);
    IClassProperty* node = out->CreateProperty(L"Object");
    std::string xml;
    if (!from.GetProperties(node) || !WriteProperties(node, xml))
        return testing::AssertionFailure() << "not written";
    auto in = OCClassPropertySession::Create();
    IClassProperty* read = in->CreateProperty(L"Object");
    if (!XMLReadProperties(read, xml))
        return testing::AssertionFailure() << "not parsed: " << xml;
    if (!into.SetProperties(read))
        return testing::AssertionFailure() << "not read: " << xml;
    return testing::AssertionSuccess();
}

} // namespace vt::test
