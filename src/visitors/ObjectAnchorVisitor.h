#pragma once
// Lists the objects that carry an anchor name, or finds the first one
// bearing a given name (exact, case-sensitive).
#include "visitors/Visitor.h"

#include <string>
#include <vector>

class ObjectAnchorVisitor : public Visitor {
public:
    explicit ObjectAnchorVisitor(bool walkText) : Visitor(0, true), m_walkText(walkText) {}
    ObjectAnchorVisitor(std::wstring name, bool walkText) : Visitor(0, true), m_name(std::move(name)), m_walkText(walkText) {}

    // Empties the list, then walks the document.
    int VisitDocument(KendrelDoc* document) override;
    int VisitDrawObject(Visited<DrawObject> object) override;
    // With walk-text, the objects anchored in the text and its notes first.
    int VisitTextObject(Visited<TextObject> object) override;

    int GetCount() const { return static_cast<int>(m_objects.size()); }
    DrawObject* GetObjectAt(int index) const;
    // The first listed object after `after` (from the start when null) whose
    // anchor name is `name`, other than `exclude`.
    DrawObject* FindNextByName(const std::wstring& name, const DrawObject* after, const DrawObject* exclude) const;
    bool HasOtherWithName(const std::wstring& name, const DrawObject* exclude) const
    {
        return FindNextByName(name, nullptr, exclude) != nullptr;
    }

private:
    std::vector<DrawObject*> m_objects;
    std::wstring m_name;
    bool m_walkText;
};
