#pragma once
// After a move drop, takes each selected object whose landing place belongs
// to another container (another page's spread, the pasteboard, a web form)
// into that container, where it keeps its place on screen. Each object's
// place is noted just before and just after it goes, so that undo puts them
// back newest first and redo oldest first, whatever their siblings did.
#include "commands/SelectionCmd.h"

#include <functional>
#include <memory>
#include <vector>

class ObjectPosition;

class DropIntoTargetCmd : public SelectionCmd {
public:
    // Moves one object into its new container; answers whether it moved.
    using Mover = std::function<bool(DrawObject*)>;

    explicit DropIntoTargetCmd(Mover mover);
    ~DropIntoTargetCmd() override;

    std::wstring GetDescription(int) const override { return L"Move"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
    int GetMovedCount() const { return static_cast<int>(m_moves.size()); }

private:
    struct Move {
        std::unique_ptr<ObjectPosition> before;
        std::unique_ptr<ObjectPosition> after;
    };

    Mover m_mover;
    std::vector<Move> m_moves;
};
