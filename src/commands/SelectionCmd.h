#pragma once
// The base of commands that act on a selection of page objects. The command
// keeps its own copy of the selection for undo and redo.
#include "platform/common/cmd/OCCmd.h"

#include <memory>
#include <string>

class DrawObject;
class Selection;

class SelectionCmd : public OCCmd {
public:
    SelectionCmd();
    explicit SelectionCmd(const Selection& selection);
    ~SelectionCmd() override;

    std::wstring GetDescription(int) const override { return L"Selection"; }
    bool CanMerge(const OCCmd*) const override { return false; }
    void Undo() override {}
    void Redo() override {}
    // The first run.
    virtual void DoSelection(Selection& selection) = 0;
    // Keeps a copy.
    virtual void SetSelection(const Selection& selection);
    const Selection* GetSelection() const { return m_selection.get(); }

    // Tells the views through the selection's document (the command's own
    // selection by default); nothing while the flag is off.
    void NotifyViews(int hint, const Selection* selection = nullptr) const;
    void SetNotifyViews(bool on) { m_notifyViews = on; }
    // The object of a one-object selection.
    DrawObject* GetSingleObject() const;

private:
    bool m_notifyViews = true;
    std::unique_ptr<Selection> m_selection;
};
