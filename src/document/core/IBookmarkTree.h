#pragma once
// What the document needs of its bookmark tree, whose classes live above
// this library: every bookmark, children before the following siblings,
// with its link and its name.
#include <functional>
#include <string>

class CObject;

class IBookmarkTree {
public:
    using BookmarkVisit = std::function<void(const CObject& link, const std::wstring& name)>;
    virtual ~IBookmarkTree() = default;
    virtual void EnumerateBookmarks(const BookmarkVisit& visit) const = 0;
};
