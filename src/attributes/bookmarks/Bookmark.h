#pragma once
// A named place a link can lead to: a node of the document's bookmark tree
// (bookmarks nest), carrying the link that says where it points.
#include "attributes/Hyperlink.h"
#include "objects/Tree.h"

#include <string>

class Bookmark : public Tree {
    VT_DECLARE_SERIAL(Bookmark)

public:
    static constexpr int kSchema = 0;

    Bookmark() = default;
    explicit Bookmark(std::wstring name) : m_name(std::move(name)) {}
    // The link and the name; the copy has no children.
    Bookmark(const Bookmark& other) : IPropHandler(), Tree() { Assign(other); }
    virtual void Assign(const Bookmark& other);

    const Hyperlink& GetLink() const { return m_link; }
    Hyperlink& GetLink() { return m_link; }
    void SetLink(const Hyperlink& link) { m_link = link; }
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    // The kind of place the link leads to (the link's type).
    int32_t GetKind() const { return m_link.GetType(); }

    // Same name (case counts) and the same link.
    bool IsEqual(const Bookmark& other) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "Bookmark"; }

private:
    Hyperlink m_link;
    std::wstring m_name;
};
