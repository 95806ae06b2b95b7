#pragma once
// Lists every object of a class (or every object when no class is given).
#include "visitors/Visitor.h"

#include <vector>

struct CRuntimeClass;

class DrawObjectListVisitor : public Visitor {
public:
    explicit DrawObjectListVisitor(const CRuntimeClass* cls) : Visitor(0, true), m_class(cls) {}
    int VisitDrawObject(Visited<DrawObject> object) override;
    const std::vector<DrawObject*>& GetObjects() const { return m_objects; }

private:
    const CRuntimeClass* m_class;
    std::vector<DrawObject*> m_objects;
};
