#include "web/export/resources/DocResources.h"

#include "document/core/KendrelDoc.h"
#include "web/export/resources/ResourceManager.h"

void InstallDocumentResourceTables()
{
    KendrelDoc::SetResourceTableFactory([] { return std::make_unique<ResourceManager>(); });
}

ResourceManager* GetDocumentResources(const KendrelDoc* document)
{
    return document ? dynamic_cast<ResourceManager*>(document->GetResourceTable()) : nullptr;
}
