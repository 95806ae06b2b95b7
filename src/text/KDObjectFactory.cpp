#include "text/KDObjectFactory.h"

#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/PictureKinds.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "text/GlyphObject.h"

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::CreatePictureFromData(const std::string& data,
                                                                              const std::wstring& name,
                                                                              const Story::ObjectDescription& description)
{
    (void)name;
    // The bytes say what they are: the name given with them is not trusted for that.
    Kernel::CPtr<OrvelGDI::DocResource> resource = OrvelGDI::FilterManager::GetInstance().Import(
        data, OCGuid{}, {}, m_document ? m_document->GetResourceTable() : nullptr);
    return Wrap(CreatePictureObjectForResource(resource.get()), description);
}

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::CreatePictureFromFile(const std::filesystem::path& path,
                                                                              const Story::ObjectDescription& description)
{
    // The program's manager reuses a picture the document holds and says why a file failed.
    Kernel::CPtr<OrvelGDI::DocResource> resource = OrvelGDI::FilterManager::GetInstance().ImportPictureFile(
        m_document ? m_document->GetResourceTable() : nullptr, path, true);
    return Wrap(CreatePictureObjectForResource(resource.get()), description);
}

Kernel::CPtr<Story::CGlyphPlaceHolder> KDObjectFactory::Wrap(std::unique_ptr<DrawObject> object,
                                                             const Story::ObjectDescription& description) const
{
    if (!object)
        return nullptr;
    object->SetSize(description.width > 0 && description.height > 0 ? CSize(description.width, description.height)
                                                                     : object->GetNaturalSize());
    object->RecalcBounds();
    AnchoredObjectSettings settings;
    settings.isFloating = description.floating;
    if (description.hasHorizontalOffset) {
        settings.h.isOffsetRel = false;
        settings.h.absOffset = description.horizontalOffset;
    }
    if (description.hasVerticalOffset) {
        settings.v.isOffsetRel = false;
        settings.v.absOffset = description.verticalOffset;
    }
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(object), m_document));
    glyph->SetSettings(settings);
    return glyph;
}
