#pragma once
// Gives an object every attribute of an edited copy (an object dialog's OK);
// undo and redo swap the object's state with the one held.
#include "commands/SelectionCmd.h"

#include <memory>

class EditObjectCmd : public SelectionCmd {
public:
    // The command owns the edited copy.
    EditObjectCmd(DrawObject* target, std::unique_ptr<DrawObject> edited, std::wstring description);
    ~EditObjectCmd() override;

    std::wstring GetDescription(int) const override { return m_description; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    std::unique_ptr<DrawObject> m_other;
    DrawObject* m_target; // not owned
    bool m_applied = false;
    std::wstring m_description;
};
