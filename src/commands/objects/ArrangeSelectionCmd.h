#pragma once
// Changes where the selected objects stand in the stacking order (to the
// back or front, one step back or forward, in front of an object, onto
// another layer) without changing the objects. Every move is noted so that
// undo puts each object back exactly.
#include "commands/SelectionCmd.h"
#include "commands/objects/TreeMoves.h"

#include <memory>

class LayerInfo;

class ArrangeSelectionCmd : public SelectionCmd {
public:
    enum Kind : int {
        kToBack = 0,
        kToFront = 1,
        kBackOne = 2,
        kForwardOne = 3,
        kInFrontOf = 4,
        kToLayer = 6,
    };

    explicit ArrangeSelectionCmd(int kind, DrawObject* reference = nullptr);
    explicit ArrangeSelectionCmd(std::shared_ptr<LayerInfo> targetLayer);

    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Move(DrawObject* object, DrawObject* anchor, int how);
    void Arrange(const Selection& selection);
    void ToLayer(const Selection& selection);

    int m_kind;
    TreeMoves m_moves;
    std::shared_ptr<LayerInfo> m_targetLayer;
    DrawObject* m_reference = nullptr; // not owned
};
