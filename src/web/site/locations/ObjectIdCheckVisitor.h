#pragma once
// Every object of the document with where it stands, for the checks of
// HTML ids wherever an object is (on a page or in the line of a text).
#include "web/site/locations/GlyphObjectVisitor.h"

#include <vector>

class ObjectIdCheckVisitor : public GlyphObjectVisitor {
public:
    void OnObject(DrawObject* object, const ObjectLocation& location) override;
    const std::vector<ObjectLocation>& GetLocations() const { return m_locations; }

private:
    std::vector<ObjectLocation> m_locations;
};
