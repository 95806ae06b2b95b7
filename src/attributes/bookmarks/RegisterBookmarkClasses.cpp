#include "attributes/bookmarks/RegisterBookmarkClasses.h"

#include "attributes/bookmarks/Bookmark.h"
#include "attributes/bookmarks/BookmarkManager.h"

void RegisterBookmarkClasses()
{
    AfxClassInit(RUNTIME_CLASS(Bookmark));
    AfxClassInit(RUNTIME_CLASS(BookmarkManager));
}
