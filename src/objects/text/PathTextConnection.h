#pragma once
// Where a path text object sat, for taking it out of the document and
// putting it back (delete and undo): besides its place in the object tree,
// the stories of its curves, which leave the story root with it and come
// back at the indexes they had.

#include "objects/TreeConnection.h"

#include <utility>
#include <vector>

class PathTextObject;
namespace Story {
class CRoot;
class CStory;
} // namespace Story

class PathTextConnection : public TreeConnection {
public:
    explicit PathTextConnection(PathTextObject* object);

    // The tree place holds and every story is still in the root at its index.
    bool IsUnchanged() const override;
    // The stories leave the root, last first; then the object its tree.
    void Capture() override;
    // The object comes back, then each story at its index (within the root's list).
    void Restore() override;
    void DeleteObject() override;

    const std::vector<std::pair<Story::CStory*, int>>& GetRecords() const { return m_records; }

private:
    Story::CRoot* m_root = nullptr;
    // The curves hold the stories; the connection only remembers their places.
    std::vector<std::pair<Story::CStory*, int>> m_records;
};
