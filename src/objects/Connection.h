#pragma once
// Where a draw object sat, and what tied it to the objects around it: its
// place in the tree, or in the text it is placed in, and the links that far
// objects held back to it (or to its descendants). Taking the object out
// takes those back links off the far objects, so that no connector points at
// an object out of the document; putting it back gives them back.

#include "objects/InlineAnchorRecord.h"
#include "objects/LinkRecords.h"
#include "objects/TreeConnection.h"

#include <memory>

class DrawObject;

class Connection : public TreeConnection {
    VT_DECLARE_DYNAMIC(Connection)

public:
    // Records where the object sits; with unlink set, takes it out (Capture).
    Connection(DrawObject* object, bool unlink);
    ~Connection() override;

    // The tree place holds, the object stands where it stood in its text,
    // and no far object's link is held aside.
    bool IsUnchanged() const override;
    // The far objects' back links come off, then the object leaves its tree.
    void Capture() override;
    // The object returns to its place, then the far objects get their links.
    void Restore() override;
    // The held links go with the object.
    void DeleteObject() override;

    // A command that puts another object in this one's place: the far
    // objects' links to this one are given back aimed at the other.
    void ApplyTo(DrawObject& other);
    // Both records place their objects at the same spot of the tree.
    bool IsSameKind(const Connection& other) const;
    bool HoldsLinks() const { return !m_portLinks.IsEmpty(); }
    // The object was placed in text when recorded.
    bool IsInText() const { return m_textAnchor != nullptr; }

private:
    LinkRecords m_portLinks;
    std::unique_ptr<InlineAnchorRecord> m_textAnchor;
};
