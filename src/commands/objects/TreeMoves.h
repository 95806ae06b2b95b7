#pragma once
// The places of objects in the tree, each noted just before the object
// moves. Putting them back newest first undoes any sequence of moves (a
// previous sibling is always back in place before the object that follows
// it), which restoring a list of places in any other order does not.
#include <memory>
#include <vector>

class DrawObject;
class GroupObject;
class Selection;
class TreeConnection;

class TreeMoves {
public:
    TreeMoves();
    TreeMoves(TreeMoves&&) noexcept;
    TreeMoves& operator=(TreeMoves&&) noexcept;
    ~TreeMoves();

    void Note(DrawObject* object);
    // Newest first; the notes are then forgotten.
    void RestoreAll();
    void Clear();
    bool IsEmpty() const { return m_places.empty(); }

private:
    std::vector<std::unique_ptr<TreeConnection>> m_places;
};

// The group's members move out before it, taking its transform and its
// attachment, and the group leaves the tree; every move is noted. The
// members are added to `freed` when given.
void DissolveGroup(GroupObject& group, TreeMoves& moves, Selection* freed);
