#pragma once
// Whether a name is still free in a document: stops at the first object
// bearing it (exact, case-sensitive). An empty name counts as free.
#include "visitors/Visitor.h"

#include <string>

class UniqueNameVisitor : public Visitor {
public:
    explicit UniqueNameVisitor(std::wstring name) : Visitor(0, true), m_name(std::move(name)) {}
    int VisitDrawObject(Visited<DrawObject> object) override;
    bool IsUnique() const { return m_unique; }

private:
    std::wstring m_name;
    bool m_unique = true;
};
