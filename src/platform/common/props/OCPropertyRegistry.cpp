#include "platform/common/props/OCPropertyRegistry.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCPropertyXml.h"
#include "platform/system/OCRegistry.h"

bool SavePropertiesToRegistry(IClassProperty* root, OCRegistry& registry, std::wstring_view section,
                              std::wstring_view name)
{
    auto* node = dynamic_cast<OCClassProperty*>(root);
    if (!node)
        return false;
    std::string xml;
    std::wstring error;
    if (!OCPropertyXml::Write(*node, xml, nullptr, error))
        return false;
    return registry.Set(section, name, std::wstring_view(OCFromUtf8(xml)));
}

bool LoadPropertiesFromRegistry(IClassProperty* root, const OCRegistry& registry, std::wstring_view section,
                                std::wstring_view name)
{
    auto* node = dynamic_cast<OCClassProperty*>(root);
    std::wstring text;
    if (!node || !registry.Get(section, name, text))
        return false;
    std::wstring error;
    std::unique_ptr<OCClassProperty> loaded = OCPropertyXml::Read(OCToUtf8(text), node->GetOwnerSession(), error);
    if (!loaded)
        return false;
    node->Clear();
    node->TakeContent(*loaded);
    return true;
}
