#pragma once
// Moves, resizes, rotates, turns or flips the selected objects: the command
// the selection tool commits at the end of every drag. Successive drags of
// one selection (moves, resizes or rotations alike) fold into one undo step
// when the merge switch is on.
#include "commands/SelectionCmd.h"
#include "document/ObjectPositions.h"
#include "platform/geometry/O2DLtGeneral.h"

class TransformSelectionCmd : public SelectionCmd {
public:
    enum Kind : int {
        kTurnLeft = 0,  // a quarter turn by -90 degrees
        kTurnRight = 1, // by +90 degrees
        kFlipVertical = 2,
        kFlipHorizontal = 3,
        kMove = 4,
        kResize = 5,
        kRotate = 6,
    };

    // Kinds 0 to 3: the identity transform.
    static Kernel::CPtr<TransformSelectionCmd> TransformSelectionCmdIdentity(int kind, DrawObject* reference);
    TransformSelectionCmd(int kind, const O2DLtGeneral& transform, DrawObject* reference, bool merge,
                          bool buttonText = false);

    std::wstring GetDescription(int) const override;
    bool CanMerge(const OCCmd* other) const override;
    void Merge(OCCmd* other) override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
    void SetInlineText(bool on) { m_inlineText = on; }
    void SetSecondaryHint(bool on) { m_hint18 = on; }

    int GetKind() const { return m_kind; }
    const O2DLtGeneral& GetTransformApplied() const { return m_transform; }

private:
    bool CapturesInFull() const;
    void Apply(const Selection& selection);
    void ApplyFlip(DrawObject& object) const;
    void ApplyRotation(DrawObject& object, const O2DLtBase& rotation) const;
    void ApplyResize(DrawObject& object) const;
    bool RefusesResize(const Selection& selection) const;

    ObjectPositions m_before;
    ObjectPositions m_after;
    int m_kind;
    O2DLtGeneral m_transform;
    DrawObject* m_reference; // not owned
    bool m_hint18 = true;
    bool m_merge = false;
    bool m_inlineText = false;
    bool m_buttonText = false;
};

// Applies a transform given in spread coordinates to an object, whatever
// frame its parent sets.
void TransformInSpread(DrawObject& object, const O2DLtBase& transform);
// Fits the object's box on the spread to the target, box to box: parts that
// do not scale (a line's width) are reached within a few passes.
void FitToBox(DrawObject& object, const CRect& target);
