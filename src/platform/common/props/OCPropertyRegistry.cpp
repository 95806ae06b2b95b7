#include "platform/common/props/OCPropertyRegistry.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/system/OCRegistry.h"

bool SavePropertiesToRegistry(IClassProperty* root, OCRegistry& registry, std::wstring_view section,
                              std::wstring_view name)
{
    std::string xml;
    return WriteProperties(root, xml) && registry.Set(section, name, std::wstring_view(OCFromUtf8(xml)));
}

bool LoadPropertiesFromRegistry(IClassProperty* root, const OCRegistry& registry, std::wstring_view section,
                                std::wstring_view name)
{
    std::wstring text;
    return registry.Get(section, name, text) && XMLReadProperties(root, OCToUtf8(text));
}
