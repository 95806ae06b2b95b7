#include "web/site/locations/GlyphObjectVisitor.h"

#include "objects/text/ArtTextObject.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"
#include "platform/table/CCell.h"
#include "platform/story/CStory.h"
#include "text/GlyphObject.h"
#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/forms/WebFormComboboxObject.h"

GlyphObjectVisitor::GlyphObjectVisitor() : Visitor(0, true) {}

void GlyphObjectVisitor::OnObject(DrawObject*, const ObjectLocation&) {}

void GlyphObjectVisitor::OnWebFormButton(WebFormButtonObject* object, const ObjectLocation& location)
{
    OnObject(object, location);
}

void GlyphObjectVisitor::OnWebFormCombobox(WebFormComboboxObject* object, const ObjectLocation& location)
{
    OnObject(object, location);
}

void GlyphObjectVisitor::Report(DrawObject* object)
{
    if (auto* button = DynamicDowncast<WebFormButtonObject>(static_cast<CObject*>(object)))
        OnWebFormButton(button, m_location);
    else if (auto* combo = DynamicDowncast<WebFormComboboxObject>(static_cast<CObject*>(object)))
        OnWebFormCombobox(combo, m_location);
    else
        OnObject(object, m_location);
}

int GlyphObjectVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    m_location.SetObject(object.Get());
    Report(object.Get());
    m_location.Clear();
    return WALK_CONTINUE;
}

int GlyphObjectVisitor::VisitWebFormButtonObject(Visited<WebFormButtonObject> object)
{
    return VisitDrawObject(object.As<DrawObject>());
}

int GlyphObjectVisitor::VisitWebFormComboboxObject(Visited<WebFormComboboxObject> object)
{
    return VisitDrawObject(object.As<DrawObject>());
}

void GlyphObjectVisitor::VisitStoryObjects(Story::CStory* story)
{
    if (!story)
        return;
    for (const auto& [offset, holder] : story->GetPlaceHolders()) {
        const auto* glyph = dynamic_cast<const GlyphObject*>(holder.get());
        if (!glyph || !glyph->GetObject())
            continue;
        m_location.SetPosition(offset);
        Report(glyph->GetObject());
    }
}

int GlyphObjectVisitor::VisitFrame(Visited<Frame> object)
{
    m_location.SetFrameLocation(object.Get(), ObjectLocation::kNoPosition);
    VisitStoryObjects(object->GetStory(0));
    // Nothing of the text is left for the objects visited next.
    m_location.Clear();
    return VisitDrawObject(object.As<DrawObject>());
}

int GlyphObjectVisitor::VisitArtTextObject(Visited<ArtTextObject> object)
{
    m_location.SetArtTextLocation(object.Get(), ObjectLocation::kNoPosition);
    VisitStoryObjects(object->GetStory(0));
    m_location.Clear();
    return VisitDrawObject(object.As<DrawObject>());
}

int GlyphObjectVisitor::VisitTableObject(Visited<TableObject> object)
{
    if (CTableProxy* table = object->GetTable()) {
        m_table = object.Get();
        VisitTable(*table);
        m_table = nullptr;
    }
    return VisitDrawObject(object.As<DrawObject>());
}

void GlyphObjectVisitor::VisitCell(Table::CCell& cell)
{
    m_location.SetCellLocation(m_table, &cell, ObjectLocation::kNoPosition);
    VisitStoryObjects(cell.GetStory());
    m_location.Clear();
}
