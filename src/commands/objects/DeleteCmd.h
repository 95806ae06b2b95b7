#pragma once
// Takes the selected objects out of the document. They are not deleted
// while the command can bring them back: their tree records remember their
// places and keep aside the links other objects held to them. A group
// left with one member by the deletion is dissolved in the same undo step.
#include "commands/SelectionCmd.h"

#include <memory>
#include <vector>

class TreeConnection;

class DeleteCmd : public SelectionCmd {
public:
    // Out of line: the records' type is complete only there.
    explicit DeleteCmd(bool expand = true);
    ~DeleteCmd() override;

    std::wstring GetDescription(int) const override { return L"Delete"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
    bool HoldsObjects() const { return m_held; }

private:
    void Remove();

    std::vector<std::unique_ptr<TreeConnection>> m_records; // removal order
    bool m_held = false;
    bool m_expand;
};
