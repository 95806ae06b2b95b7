#include "filters/KDFilterManager.h"

#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "web/export/resources/AnimatedGIFResource.h"
#include "web/export/resources/ResourceManager.h"

#include <span>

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
    const bool animated = IsAnimatedGif(path);
    const CRuntimeClass* kind = animated ? RUNTIME_CLASS(AnimatedGIFResource) : GetResourceClass(path);
    if (auto* table = dynamic_cast<ResourceManager*>(resources))
        if (OrvelGDI::DocResource* found = table->FindResource(path, embed, kind))
            return Kernel::CPtr<OrvelGDI::DocResource>(found);
    Kernel::CPtr<OrvelGDI::DocResource> imported;
    if (animated) {
        Kernel::CPtr<AnimatedGIFResource> gif(new AnimatedGIFResource(resources));
        if (gif->Create(path, embed) && gif->CreatePreview())
            imported = gif;
    } else {
        imported = FilterManager::ImportPictureFile(resources, path, embed);
    }
    if (!imported)
        ReportFailure(path);
    return imported;
}

bool KDFilterManager::IsAnimatedGif(const std::filesystem::path& path) const
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return false;
    OrvelGDI::BitmapResource picture;
    try {
        picture.SetResourceData(OrvelGDI::PictureCodecs::ReadFileBytes(path));
    } catch (const OrvelGDI::CPictureException&) {
        return false;
    }
    const std::string& bytes = picture.GetResourceData();
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    Kernel::PixelSize size;
    if (OrvelGDI::PictureCodecs::Detect(data) != OrvelGDI::PictureFormat::kGIF ||
        !OrvelGDI::PictureCodecs::ReadSize(data, size))
        return false;
    // One too large is refused by the ordinary import, which says why.
    const int64_t limit = GetImageSizeLimit();
    if (limit > 0 && int64_t(size.cx) * size.cy > limit)
        return false;
    return picture.GetImageCount() > 1;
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
