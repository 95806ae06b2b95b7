#pragma once
// Gathers the objects bearing a label (case-sensitive). Without enter-groups
// a group is compared but its members are not searched.
#include "visitors/Visitor.h"

#include <string>

class ObjectLabelVisitor : public Visitor {
public:
    ObjectLabelVisitor(std::wstring label, Selection* selection, bool enterGroups)
        : Visitor(0, true), m_label(std::move(label)), m_selection(selection), m_enterGroups(enterGroups)
    {
    }
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    std::wstring m_label;
    Selection* m_selection;
    bool m_enterGroups;
};
