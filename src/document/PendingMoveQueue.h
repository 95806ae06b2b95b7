#pragma once
// Moves of page objects anchored in text, queued while the text is laid out
// (often under the document lock) and applied later, one at a time, with the
// queue's own lock released while each runs: a move may send hints and
// change the object tree, and may queue or drop other moves. The document's
// idle step flushes the queue, as do the operations that need every object
// in its final place. Registered with the document as a hint handler.
#include "document/core/IHintHandler.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <mutex>
#include <optional>
#include <vector>

class DrawObject;
class KendrelDoc;
class Tree;

class PendingMoveQueue : public IHintHandler {
public:
    // Hints a move sends.
    enum Hint : int {
        HINT_SELECTION_REMOVING = 5,
        HINT_SELECTION_CHANGING = 6,
        HINT_SELECTION_CHANGED = 95,
    };

    struct Move {
        DrawObject* object = nullptr;
        Tree* parent = nullptr; // null: stays under its present parent
        O2DLtGeneral transform;
    };

    explicit PendingMoveQueue(KendrelDoc* document);
    ~PendingMoveQueue() override;
    PendingMoveQueue(const PendingMoveQueue&) = delete;
    PendingMoveQueue& operator=(const PendingMoveQueue&) = delete;

    // Re-places the object where it is; its moves and those of its relatives go.
    void Add(DrawObject* object);
    // Replaces the object's own move; a move that changes nothing is not queued.
    void Add(DrawObject* object, Tree* parent, const O2DLtGeneral& transform);
    // Applies every move, moves queued meanwhile included.
    void Flush(bool silent);
    // Applies the moves of the object and its relatives.
    void FlushFor(const DrawObject* object, bool silent);
    // Drops matching moves; a matching move being applied is cancelled.
    void Remove(const DrawObject* object, bool relatives);
    void Clear();
    // Drops the object's moves and re-places it at once.
    void ApplyNow(DrawObject* object);
    int GetCount() const;

    // True while a full flush runs (code that a flush would undo skips work).
    static bool IsFlushing();

    void OnUpdateHint(int hint, CObject* object) override;

private:
    static bool Matches(const Move& move, const DrawObject* object, bool relatives);
    void RemoveLocked(const DrawObject* object, bool relatives);
    // Takes out the first move that passes the filter (all when null).
    std::optional<Move> TakeNext(const DrawObject* filter);
    void Apply(const Move& move, bool silent);

    KendrelDoc* m_document; // not owned; owns the queue
    mutable std::recursive_mutex m_lock;
    std::vector<Move> m_items;
    std::optional<Move> m_current;
    bool m_currentCancelled = false;
};
