#include "commands/objects/PicturesShowingVisitor.h"

#include "objects/PictureObject.h"

int PicturesShowingVisitor::VisitPictureObject(Visited<PictureObject> picture)
{
    if (m_resource && picture->GetResource() == m_resource)
        m_pictures.push_back(picture.Get());
    return WALK_CONTINUE;
}
