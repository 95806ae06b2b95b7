#pragma once
// Undo and Redo for a view: the menu items, the split buttons and their
// history lists. The active stack is the current tool's private one while it
// has one, else the document's.
#include "view/BaseCmdTarget.h"

#include <string>
#include <vector>

class OCCmdStack;

class UndoCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t { ID_EDIT_UNDO = 57643, ID_EDIT_REDO = 57644 };

    OCCmdStack* GetActiveCmdStack() const;

    // One undo (redo) step under the document lock, with the hints around it.
    void OnUndo();
    void OnRedo();
    // The history lists: one line per step, the newest first; with nothing
    // to redo the redo list holds one line saying so.
    std::vector<std::wstring> GetUndoList() const;
    std::vector<std::wstring> GetRedoList() const;
    // Running a history list with `count` lines chosen: one step per line.
    void UndoSteps(int count);
    void RedoSteps(int count);
    // The caption beside a history list: "Cancel" while nothing is chosen.
    static std::wstring ListLabel(bool undo, int chosen);

    // A step's description as a menu shows it literally: inner "&" doubled.
    static std::wstring GetMenuDescription(const std::wstring& description);

protected:
    // The tool that may own a stack or refuse undo; null when none.
    virtual IToolUndo* GetUndoTool() const = 0;

private:
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnUpdateRedo(CCmdUI* pCmdUI);
    void SetControlTexts(CCmdUI* pCmdUI, const std::wstring& resource, const std::wstring& menuText,
                         bool possible) const;
};

// The undo target of the page view's chain (and of the site and studio views).
class MainUndoCmdTarget : public UndoCmdTarget {
protected:
    IToolUndo* GetUndoTool() const override;
};
