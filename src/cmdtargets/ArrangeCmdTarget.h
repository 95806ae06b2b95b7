#pragma once
// The Arrange menu: stacking order, sending to layers, quarter turns and
// flips, locking, grouping and text wrap, each one undoable command on the
// view's selection.
#include "cmdtargets/ICommandPrompt.h"
#include "commands/objects/AlignItemsCmd.h"
#include "platform/kernel/CRefCount.h"
#include "view/BaseCmdTarget.h"

class SelectionCmd;

class ArrangeCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        ID_SEND_TO_BACK = 40057,
        ID_BRING_TO_FRONT = 40044,
        ID_BACK_ONE = 40043,
        ID_FORWARD_ONE = 40048,
        ID_SEND_TO_LAYER_FIRST = 34100,
        ID_SEND_TO_LAYER_LAST = 34119,
        ID_SEND_TO_CHOSEN_LAYER = 34120,
        ID_ROTATE_LEFT = 40053,
        ID_ROTATE_RIGHT = 40054,
        ID_FLIP_HORIZONTAL = 40046,
        ID_FLIP_VERTICAL = 40047,
        ID_WRAP_SETTINGS = 40062,
        ID_WRAP_REMOVE = 41148,
        ID_WRAP_NONE = 41663,
        ID_WRAP_SQUARE = 41664,
        ID_WRAP_TIGHT = 41665,
        ID_EDIT_WRAP = 41662,
        ID_LOCK = 40050,
        ID_GROUP = 40049,
        ID_FROM_TYPED_SPREAD_1 = 40051,
        ID_FROM_TYPED_SPREAD_2 = 40052,
        ID_TO_TYPED_SPREAD_1 = 40055,
        ID_TO_TYPED_SPREAD_2 = 40056,
        ID_ALIGN = 40039,
        ID_SIZE = 40058,
        ID_COMBINE_CURVES = 40045,
        ID_ATTACH_BOTTOM = 40040,
        ID_ATTACH_RIGHT = 40041,
        ID_ANCHORED_BOTTOM = 40723,
        ID_ANCHORED_LEFT = 40724,
        ID_ANCHORED_MIDDLE = 40725,
        ID_ANCHORED_RIGHT = 40726,
        ID_ANCHORED_TOP = 40727,
    };

    // The align command for the dialog's choices.
    static Kernel::CPtr<AlignItemsCmd> MakeAlignCommand(const ICommandPrompt::AlignChoice& choice);
    // What a single object aligns to when the dialog opens for one (the
    // dialog keeps the choice made for one object); the page at first.
    static int& RememberedRelativeTo();

private:
    void OnOrder(uint32_t id);
    void OnSendToLayer(uint32_t id);
    void OnSendToChosenLayer();
    void OnTurn(uint32_t id);
    void OnFlip(uint32_t id);
    void OnWrap(uint32_t id);
    void OnEditWrap();
    void OnLock();
    void OnGroup();
    void OnAlign();
    void OnSize();
    // Combines several curve objects, or splits one into its sub-curves.
    void OnCombineCurves();
    void OnAttach(uint32_t id);
    // Places the selected object anchored in text inline (top, middle,
    // bottom) or floating at the left or right.
    void OnAnchoredAlign(uint32_t id);
    // Moves outside the undo stack to and from the document's typed spreads.
    void OnToTypedSpread(uint32_t id);
    void OnFromTypedSpread(uint32_t id);
    void OnUpdateArrange(CCmdUI* pCmdUI);
    void OnUpdateTurn(CCmdUI* pCmdUI);
    void OnUpdateFlip(CCmdUI* pCmdUI);
    void OnUpdateNotEmpty(CCmdUI* pCmdUI);
    void OnUpdateEditWrap(CCmdUI* pCmdUI);
    void OnUpdateLock(CCmdUI* pCmdUI);
    void OnUpdateGroup(CCmdUI* pCmdUI);
    void OnUpdateAlign(CCmdUI* pCmdUI);
    void OnUpdateSize(CCmdUI* pCmdUI);
    void OnUpdateCombineCurves(CCmdUI* pCmdUI);
    void OnUpdateAttach(CCmdUI* pCmdUI);
    void OnUpdateAnchoredAlign(CCmdUI* pCmdUI);

    void Run(Kernel::CPtr<SelectionCmd> command);
};
