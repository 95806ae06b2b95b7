#include "commands/objects/ImageAutoFlowVisitor.h"

#include "objects/PictureObject.h"

#include <typeinfo>

int ImageAutoFlowVisitor::VisitPictureObject(Visited<PictureObject> picture)
{
    // The picture kinds hand their visits on to this one: only the plain
    // class is a frame.
    PictureObject* object = picture.Get();
    if (typeid(*object) == typeid(PictureObject) && !object->GetResource())
        (m_inMaster ? m_masterFrames : m_frames).push_back(object);
    return WALK_CONTINUE;
}

int ImageAutoFlowVisitor::VisitMasterSpread(Spread* spread)
{
    m_inMaster = true;
    const int result = Visitor::VisitMasterSpread(spread);
    m_inMaster = false;
    return result;
}

std::vector<PictureObject*> ImageAutoFlowVisitor::GetFrames() const
{
    std::vector<PictureObject*> all = m_frames;
    all.insert(all.end(), m_masterFrames.begin(), m_masterFrames.end());
    return all;
}
