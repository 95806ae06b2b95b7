#pragma once
// After a load, binds every object to the sheet's style of the same identity
// (the placeholder read from the file only holds the key). An object whose
// style the sheet does not hold is left without one.
#include "visitors/Visitor.h"

class ObStyleCategoryParent;

class ObjectStyleIdResolver : public Visitor {
public:
    explicit ObjectStyleIdResolver(const ObStyleCategoryParent& sheet) : Visitor(0, true), m_sheet(sheet) {}
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    const ObStyleCategoryParent& m_sheet;
};
