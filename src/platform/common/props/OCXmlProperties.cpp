#include "platform/common/props/OCXmlProperties.h"

#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCPropertyXml.h"

#include <fstream>
#include <sstream>

namespace {

bool Fail(OCXmlErrorInfo* error, std::wstring message, std::size_t offset = 0)
{
    if (error) {
        error->message = std::move(message);
        error->offset = offset;
    }
    return false;
}

} // namespace

bool WriteProperties(IClassProperty* root, std::string& xml, OCXmlErrorInfo* error)
{
    auto* node = dynamic_cast<OCClassProperty*>(root);
    if (!node)
        return Fail(error, L"no property tree");
    std::wstring reason;
    if (!OCPropertyXml::Write(*node, xml, nullptr, reason))
        return Fail(error, reason);
    return true;
}

bool XMLReadProperties(IClassProperty* root, std::string_view xml, OCXmlErrorInfo* error)
{
    auto* node = dynamic_cast<OCClassProperty*>(root);
    if (!node)
        return Fail(error, L"no property tree");
    std::wstring reason;
    std::size_t offset = 0;
    std::unique_ptr<OCClassProperty> loaded = OCPropertyXml::Read(xml, node->GetOwnerSession(), reason, &offset);
    if (!loaded)
        return Fail(error, reason, offset);
    node->Clear();
    node->TakeContent(*loaded);
    return true;
}

bool SaveAsXMLFile(IClassProperty* root, const std::filesystem::path& path, OCXmlErrorInfo* error)
{
    std::string xml;
    if (!WriteProperties(root, xml, error))
        return false;
    std::string reason;
    if (!OCAtomicFile::Write(path, xml, &reason))
        return Fail(error, OCFromUtf8(reason));
    return true;
}

bool LoadFromXMLFile(IClassProperty* root, const std::filesystem::path& path, OCXmlErrorInfo* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail(error, L"cannot open " + OCFromPath(path));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return XMLReadProperties(root, bytes.str(), error);
}
