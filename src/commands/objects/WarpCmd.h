#pragma once
// Puts a mesh warp on one object or takes it off. Kind 1 wraps the object
// in a new warp (shaped by an envelope preset when one is given) and kind 2
// is its reverse; kind 4 takes the warp off and parks it with the object, and
// kind 3 puts the parked warp back.
#include "commands/SelectionCmd.h"

#include <utility>
#include <vector>

class DrawObject;
class WarpObject;

class WarpCmd : public SelectionCmd {
public:
    enum Kind : int {
        kApply = 1,
        kRemove = 2,
        kRestoreParked = 3,
        kPark = 4,
        kMoveNodes = 6,
        kAddNode = 7,
        kDeleteNodes = 8,
        kChangeNodeType = 9,
        kResetMesh = 10,
        kResetOutline = 11,
    };

    explicit WarpCmd(int kind, int envelopeStyle = 0) : m_kind(kind), m_envelopeStyle(envelopeStyle) {}
    ~WarpCmd() override;

    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

protected:
    int GetKind() const { return m_kind; }
    // The selection's one object, or null.
    DrawObject* SingleObject() const;
    // The warp takes the object's place and the object goes inside it, with
    // the warp taking its transform; false (nothing changed) when the object
    // has no place in a tree.
    static bool Wrap(WarpObject& warp, DrawObject& object);
    // The content goes back to the warp's place with the warp's transform;
    // the warp leaves the tree. Null when the warp has no content.
    static DrawObject* Unwrap(WarpObject& warp);
    // Layer effects sit on the outermost object: they move from one to the other.
    static bool MoveEffects(DrawObject& from, DrawObject& to);
    // The views learn that the selection is now this one object.
    void Reselect(DrawObject& object);

private:
    // True when the document changed.
    bool Run(bool reverse);
    bool AddWarp();
    bool RemoveWarp();
    bool ParkWarp();
    bool RestoreWarp();

    // The older parked warps a park takes away (one is parked at a time),
    // with their places among the object's hidden objects; owned while out.
    std::vector<std::pair<size_t, DrawObject*>> m_displaced;
    WarpObject* m_kept = nullptr;
    int m_kind;
    int m_envelopeStyle;
    bool m_ownsKept = false;
    bool m_savedFrameSwitch = false;
    bool m_changed = false; // the first run changed the document
};
