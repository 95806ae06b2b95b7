#pragma once
// The gathering walk with control over group members: a group is gathered,
// and its members too only when enter-groups is set.
#include "visitors/InfoVisitor.h"

class InfoVisitorEx : public InfoVisitor {
public:
    InfoVisitorEx(KendrelDoc* document, bool allowDuplicates, bool skipAnchored, bool enterGroups, uint32_t flags)
        : InfoVisitor(document, allowDuplicates, skipAnchored, flags), m_enterGroups(enterGroups)
    {
    }
    int VisitGroupObject(Visited<GroupObject> group) override;

protected:
    bool EntersGroups() const { return m_enterGroups; }

private:
    bool m_enterGroups;
};
