#pragma once
// The base of commands that act on a selection of page objects. The command
// keeps its own copy of the selection for undo and redo.
#include "platform/common/cmd/OCCmd.h"

#include <memory>
#include <string>
#include <vector>

class DrawObject;
class Selection;
class Spread;
class TreeConnection;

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
    bool GetNotifyViews() const { return m_notifyViews; }
    // The object of a one-object selection.
    DrawObject* GetSingleObject() const;

    // Puts one new object (owned by the tree once placed) in the place of
    // the selection's objects on a spread: directly above the source (the
    // given one, else the selection's first object on the spread), with the
    // source's attach switches, and for a one-object selection its name,
    // export settings, user ports and links, the far objects' links back to
    // it aimed at the replacement. The selected objects on the
    // spread leave the tree: with a removed list their records are appended
    // (so undo can put them back), without one they are unlinked.
    static void ReplaceSelectedObjects(std::vector<std::unique_ptr<TreeConnection>>* removed, DrawObject* source,
                                       const Selection& selection, Spread* spread, DrawObject* replacement);
    // Aims the links that the objects at the far ends of `to`'s links hold
    // back to `from` at `to` (undo of a replacement swaps the two).
    static void ReaimBackLinks(DrawObject& from, DrawObject& to);

private:
    bool m_notifyViews = true;
    std::unique_ptr<Selection> m_selection;
};
