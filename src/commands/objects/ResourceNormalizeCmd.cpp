#include "commands/objects/ResourceNormalizeCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/PicturesShowingVisitor.h"
#include "document/core/KendrelDoc.h"
#include "objects/PictureObject.h"
#include "platform/graphics/pictures/DocResource.h"

ResourceNormalizeCmd::ResourceNormalizeCmd(KendrelDoc* document, OrvelGDI::DocResource* resource, bool ignoreProfile)
    : m_document(document), m_resource(resource), m_ignoreProfile(ignoreProfile)
{
}

ResourceNormalizeCmd::~ResourceNormalizeCmd() = default;

void ResourceNormalizeCmd::Redo()
{
    if (!m_resource)
        return;
    // Decoded again, with or without the profile.
    m_resource->Unload();
    m_ignoreProfile = !m_ignoreProfile;
    m_resource->SetIgnoreICCProfile(m_ignoreProfile);
    if (m_document) {
        PicturesShowingVisitor visitor(m_resource.get());
        visitor.VisitDocument(m_document);
        for (PictureObject* picture : visitor.GetPictures()) {
            picture->Invalidate();
            m_document->OnHint(CmdHint::kObjectChanged, picture);
        }
    }
    m_resource->DelayLoad(false);
}
