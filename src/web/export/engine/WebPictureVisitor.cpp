#include "web/export/engine/WebPictureVisitor.h"

#include "attributes/WebExportInfo.h"
#include "objects/shapes/GroupObject.h"
#include "objects/text/Frame.h"
#include "web/export/engine/HTMLExportVisitor.h"

int WebPictureVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    m_pictures.push_back(object.Get());
    return WALK_CONTINUE;
}

int WebPictureVisitor::VisitFrame(Visited<Frame> object)
{
    if (m_textAsPictures || !HTMLExportVisitor::CanBeHtmlText(*object.Get()))
        m_pictures.push_back(object.Get());
    return WALK_CONTINUE;
}

int WebPictureVisitor::VisitHTMLFragmentObject(Visited<HTMLFragmentObject>)
{
    return WALK_CONTINUE;
}

int WebPictureVisitor::VisitJavaAppletObject(Visited<JavaAppletObject>)
{
    return WALK_CONTINUE;
}

int WebPictureVisitor::VisitHotSpot(Visited<HotSpot>)
{
    return WALK_CONTINUE;
}

int WebPictureVisitor::VisitRolloverObject(Visited<RolloverObject>)
{
    return WALK_CONTINUE;
}

int WebPictureVisitor::VisitPopupRolloverObject(Visited<PopupRolloverObject>)
{
    return WALK_CONTINUE;
}

DrawObject* WebPictureVisitor::GetNextPicture(size_t& index, bool skipGrouped) const
{
    while (index < m_pictures.size()) {
        DrawObject* object = m_pictures[index++];
        if (!skipGrouped || !IsInPictureGroup(*object))
            return object;
    }
    return nullptr;
}

bool WebPictureVisitor::IsPictureGroup(const DrawObject& group)
{
    if (!dynamic_cast<const GroupObject*>(&group))
        return false;
    const WebExportInfo* settings = group.GetWebExportInfo();
    return (settings && settings->treeOutputType == WebExportInfo::kSingleGraphic) || group.HasEnabledEffects();
}

bool WebPictureVisitor::IsInPictureGroup(const DrawObject& object)
{
    for (const Tree* parent = object.GetParent(); parent; parent = parent->GetParent())
        if (const auto* group = dynamic_cast<const DrawObject*>(parent); group && IsPictureGroup(*group))
            return true;
    return false;
}
