#pragma once
// Walks the document's objects and the text of its frames, artistic text
// and table cells, and reports every object with where it stands: web-form controls
// by their kind, any other object to OnObject. An object in the line of a
// text is reported with the text's container and its place in the story.
#include "platform/table/CVisitorLayout.h"
#include "visitors/Visitor.h"
#include "web/site/locations/ObjectLocation.h"

namespace Story {
class CStory;
}

class GlyphObjectVisitor : public Visitor, private Table::CVisitorLayout {
public:
    GlyphObjectVisitor();

    // The whole document; 0, or the first non-zero walk result.
    int Run(KendrelDoc* document) { return VisitDocument(document); }

    virtual void OnObject(DrawObject* object, const ObjectLocation& location);
    virtual void OnWebFormButton(WebFormButtonObject* object, const ObjectLocation& location);
    virtual void OnWebFormCombobox(WebFormComboboxObject* object, const ObjectLocation& location);

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitWebFormButtonObject(Visited<WebFormButtonObject> object) override;
    int VisitWebFormComboboxObject(Visited<WebFormComboboxObject> object) override;
    int VisitFrame(Visited<Frame> object) override;
    int VisitArtTextObject(Visited<ArtTextObject> object) override;
    // Each cell's text, row by row, then the table as an object.
    int VisitTableObject(Visited<TableObject> object) override;

private:
    // Each object in the story's lines, reported at its place.
    void VisitStoryObjects(Story::CStory* story);
    // Reports the object by its kind.
    void Report(DrawObject* object);
    void VisitCell(Table::CCell& cell) override;

    ObjectLocation m_location;
    TableObject* m_table = nullptr;
};
