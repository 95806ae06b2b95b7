#pragma once
// Promote from Master Page and Revert to Master Page as the selection tool
// offers them: which objects are promoted copies, when promoting is
// allowed, and the two edits, each one undo step.
#include "platform/kernel/CRefCount.h"

#include <vector>

class DrawObject;
class KendrelView;
class MasterProxy;
class Selection;
class Symbiote;

class MasterPromotion {
public:
    // The link that ties a promoted copy (on a page, not a master) to its
    // master object; null for any other object.
    static Symbiote* LinkOfCopy(const DrawObject* object);
    static bool IsPromotedCopy(const DrawObject* object) { return LinkOfCopy(object) != nullptr; }
    // Not empty, and every object is a promoted copy.
    static bool AllPromotedCopies(const Selection& selection);
    // A master edit runs, and both the master's layer and the page layer
    // the copies go to take objects.
    static bool CanPromote(const MasterProxy* proxy);
    // The proxy's objects become page copies; the master edit ends and the
    // copies are selected. False when nothing was promoted.
    static bool Promote(KendrelView& view);
    // The copies are deleted and their masters show again; a text frame
    // takes its whole chain with it. The selection is cleared.
    static bool Revert(KendrelView& view, const Selection& selection);
    // Links from a master object to its copies, by the page that holds the
    // copy (document-wide number), at most `limit`.
    static std::vector<Kernel::CPtr<Symbiote>> CopiesOfMaster(const DrawObject* master, int limit);
    // Reverts the copies of the given links (all of them, or the one at `index`).
    static bool RevertLinks(KendrelView& view, const std::vector<Kernel::CPtr<Symbiote>>& links, int index);
};
