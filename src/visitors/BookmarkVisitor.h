#pragma once
// Lists the bookmarks of a document's bookmark tree, all of them or those
// of one kind. Walks once: a second walk answers 2 at once.
#include "visitors/Visitor.h"

#include <vector>

class Bookmark;

class BookmarkVisitor : public Visitor {
public:
    // Kind 0: every bookmark.
    explicit BookmarkVisitor(int kind = 0) : Visitor(0, true), m_kind(kind) {}

    int VisitDocument(KendrelDoc* document) override;
    int VisitObject(Tree* node) override;

    const std::vector<Bookmark*>& GetBookmarks() const { return m_bookmarks; }

private:
    int m_kind;
    bool m_walked = false;
    std::vector<Bookmark*> m_bookmarks;
};
