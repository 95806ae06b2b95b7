#pragma once
// Links an object keeps in its sub-items, by index (a marquee's messages),
// for the passes that list and re-aim every link without knowing the kind.
#include <memory>

class Hyperlink;

class IIndexedHyperlinks {
public:
    virtual ~IIndexedHyperlinks() = default;
    virtual int GetHyperlinkCount() const = 0;
    // Null outside the items.
    virtual Hyperlink* GetHyperlinkAt(int index) const = 0;
    // Takes the link (null for none); answers the item's link now.
    virtual Hyperlink* SetHyperlinkAt(int index, std::unique_ptr<Hyperlink> link) = 0;
};
