#pragma once
// The links that tie a removed object to the objects at their far ends. A
// removal takes the far objects' links back to the object off them (so no
// connector points at an object out of the document) and keeps copies, so
// that undo puts exactly those links back.
#include "objects/Link.h"

#include <memory>
#include <vector>

class DrawObject;

class LinkRecords {
public:
    // Takes every far object's links back to the object (and to its
    // descendants) off those objects and keeps them.
    void DetachFrom(DrawObject& object);
    // Puts the kept links back on their far objects, each at its place.
    void Reattach();
    // The kept links back to from go back on their far objects aimed at
    // other instead; the rest stay kept.
    void HandOn(const DrawObject& from, DrawObject& other);
    // Forgets the kept links (their object is gone for good).
    void Clear() { m_links.clear(); }
    bool IsEmpty() const { return m_links.empty(); }

private:
    struct Held {
        DrawObject* far; // the object that held the back link
        std::unique_ptr<Link> link;
        int index; // its place among the far object's links
    };
    void DetachOne(DrawObject& object);
    std::vector<Held> m_links;
};
