#pragma once
// The root of a document's bookmarks: its children are the top-level
// bookmarks. It also keeps a number per name, stored and restored with it.
#include "document/core/IBookmarkTree.h"
#include "objects/Tree.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class Bookmark;
class Hyperlink;

class BookmarkManager : public Tree, public IBookmarkTree {
    VT_DECLARE_SERIAL(BookmarkManager)

public:
    static constexpr int kSchema = 1;
    using LinkTest = std::function<bool(const Hyperlink&)>;
    using NameMap = std::map<std::wstring, int32_t>;

    BookmarkManager() = default;

    // Depth first below `start` (the manager when null), each node's
    // children right after the node: the first bookmark of that exact name.
    Bookmark* FindByName(const std::wstring& name, const Tree* start = nullptr) const;
    // The same walk: the first bookmark whose link passes the test.
    Bookmark* FindByLink(const LinkTest& test, const Tree* start = nullptr) const;
    // The first bookmark that leads to the anchor.
    Bookmark* FindByAnchor(const std::wstring& anchor) const;
    // Every bookmark in that order.
    void ForEach(const std::function<void(Bookmark&)>& visit) const;
    void EnumerateBookmarks(const BookmarkVisit& visit) const override;

    const NameMap& GetNameMap() const { return m_names; }
    void SetNameValue(const std::wstring& name, int32_t value) { m_names[name] = value; }
    bool RemoveNameValue(const std::wstring& name) { return m_names.erase(name) > 0; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "BookmarkManager"; }

private:
    NameMap m_names;
};
