#pragma once
// Gives an object every attribute of an edited copy (an object dialog's OK).
// The state before is taken once, in the first run; undo and redo give the
// object the one or the other.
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

    // A copy of the object's attributes. A text frame's copy has no story
    // and a table's cells keep theirs out of the root: giving attributes
    // never touches the text, and a copied story would join the document's
    // stories.
    static std::unique_ptr<DrawObject> Snapshot(const DrawObject& object);

private:
    void Apply(const DrawObject& state);

    std::unique_ptr<DrawObject> m_before;
    std::unique_ptr<DrawObject> m_after;
    DrawObject* m_target; // not owned
    bool m_applied = false;
    std::wstring m_description;
};
