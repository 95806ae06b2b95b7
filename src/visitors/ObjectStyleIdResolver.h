#pragma once
// After a load, binds every object to the sheet's style of the same identity
// (the placeholder read from the file only holds the key). An object whose
// style the sheet does not hold is left without one. Objects anchored in
// text are met through their stories.
#include "visitors/StoryVisitor.h"

class ObStyleCategoryParent;

class ObjectStyleIdResolver : public StoryVisitor {
public:
    explicit ObjectStyleIdResolver(const ObStyleCategoryParent& sheet) : StoryVisitor(ANCHORED_OBJECTS, 0), m_sheet(sheet) {}
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    const ObStyleCategoryParent& m_sheet;
};
