#include "visitors/BookmarkVisitor.h"

#include "attributes/bookmarks/Bookmark.h"
#include "attributes/bookmarks/BookmarkManager.h"
#include "document/core/KendrelDoc.h"

int BookmarkVisitor::VisitDocument(KendrelDoc* document)
{
    if (m_walked)
        return WALK_STOP;
    m_walked = true;
    auto* manager = document ? dynamic_cast<BookmarkManager*>(document->GetKeyedObject(L"BookmarkManager")) : nullptr;
    return manager ? Tree::Visit(manager, this, false) : WALK_CONTINUE;
}

int BookmarkVisitor::VisitObject(Tree* node)
{
    auto* bookmark = dynamic_cast<Bookmark*>(node);
    if (bookmark && (m_kind == 0 || bookmark->GetKind() == m_kind))
        m_bookmarks.push_back(bookmark);
    return WALK_CONTINUE;
}
