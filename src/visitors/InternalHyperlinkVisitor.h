#pragma once
// Lists the links kept inside objects' sub-items (marquee items, slide
// gallery slides, a web form's submit target) and the objects that carry a
// navigation link tree of their own.
#include "visitors/Visitor.h"

#include <memory>
#include <vector>

class Hyperlink;

struct InternalHyperlinkData {
    int index = 0;
    DrawObject* owner = nullptr;
    Hyperlink* link = nullptr; // the owner's
    int extra = -1;            // the slide's own value for slide galleries
};

struct InternalHyperlinkTreeData {
    DrawObject* object = nullptr;
};

class InternalHyperlinkVisitor : public Visitor {
public:
    explicit InternalHyperlinkVisitor(uint32_t flags) : Visitor(flags, true) {}
    // Empties both lists, then walks the document.
    int Run(KendrelDoc* document);
    // Appends an entry for a link that is set.
    virtual void RecordLink(int index, DrawObject* owner, Hyperlink* link, int extra);

    // Items' links (a marquee's messages), then objects whose navigation
    // options keep their own link tree.
    int VisitDrawObject(Visited<DrawObject> object) override;

    const std::vector<InternalHyperlinkData>& GetLinks() const { return m_links; }
    const std::vector<InternalHyperlinkTreeData>& GetTrees() const { return m_trees; }

protected:
    std::vector<InternalHyperlinkData> m_links;
    std::vector<InternalHyperlinkTreeData> m_trees;
};
