#include "web/site/files/WebResourceNames.h"

#include "attributes/WebOutputFile.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/DocResource.h"

WebFileNameFlags GetWebFileNameFlags(const KendrelDoc* document)
{
    if (!document)
        return {};
    const SiteSettings& site = document->GetSiteSettings();
    return {site.removeSymbolsFromResFileNames, site.removeSpacesFromResFileNames, site.makeResFileNamesLowerCase};
}

std::wstring MakeResourceFileName(const KendrelDoc* document, const OrvelGDI::DocResource* resource)
{
    if (!resource)
        return {};
    return MakeWebFileName(GetWebFileNameFlags(document), OCFromPath(resource->GetFileName().filename()));
}

std::wstring GetResourceName(const KendrelDoc* document, const WebOutputFile& file,
                             const OrvelGDI::DocResource* resource)
{
    if (!resource || !file.GetFileName().empty())
        return file.GetFileName();
    return MakeResourceFileName(document, resource);
}

std::wstring GetResourcePath(const KendrelDoc* document, const WebOutputFile& file,
                             const OrvelGDI::DocResource* resource)
{
    return file.GetSavedPath() + GetResourceName(document, file, resource);
}

void SetResourceName(const KendrelDoc* document, WebOutputFile& file, const OrvelGDI::DocResource* resource,
                     const std::wstring& name)
{
    file.SetName(MakeResourceFileName(document, resource), name);
}
