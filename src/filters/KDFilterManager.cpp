#include "filters/KDFilterManager.h"

#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "web/export/resources/ResourceManager.h"

KDFilterManager* KDFilterManager::GetInstance()
{
    static KDFilterManager instance;
    OrvelGDI::FilterManager::SetInstance(&instance);
    return &instance;
}

KDFilterManager::KDFilterManager()
{
    SetImageSizeLimit(kImageSizeLimit);
}

Kernel::CPtr<OrvelGDI::DocResource> KDFilterManager::ImportPictureFile(KendrelDoc* document,
                                                                       const std::filesystem::path& path, bool embed)
{
    return ImportPictureFile(document ? document->GetResourceTable() : nullptr, path, embed);
}

Kernel::CPtr<OrvelGDI::DocResource> KDFilterManager::ImportPictureFile(OrvelGDI::CGDIResourceManager* resources,
                                                                       const std::filesystem::path& path, bool embed)
{
    m_lastErrorText.clear();
    if (auto* table = dynamic_cast<ResourceManager*>(resources))
        if (OrvelGDI::DocResource* found = table->FindResource(path, embed, GetResourceClass(path)))
            return Kernel::CPtr<OrvelGDI::DocResource>(found);
    Kernel::CPtr<OrvelGDI::DocResource> imported = FilterManager::ImportPictureFile(resources, path, embed);
    if (!imported)
        ReportFailure(path);
    return imported;
}

Kernel::CPtr<OrvelGDI::DocResource> KDFilterManager::ImportPictureData(KendrelDoc* document, std::string bytes,
                                                                       const OCGuid& container)
{
    return Import(std::move(bytes), container, {}, document ? document->GetResourceTable() : nullptr);
}

void KDFilterManager::OnImageTooLarge(const std::filesystem::path& path, Kernel::PixelSize) const
{
    if (IsQuietMode())
        return;
    m_lastErrorText = L"Image " + path.filename().wstring() +
                      L" exceeds 64 megapixels. Try resizing it before importing it.";
}

void KDFilterManager::ReportFailure(const std::filesystem::path& path) const
{
    if (IsQuietMode())
        return;
    DocumentPrompt().ShowMessage(m_lastErrorText.empty() ? L"Failed to load file " + path.wstring() : m_lastErrorText,
                                 IDocumentPrompt::Icon::Warning);
}
