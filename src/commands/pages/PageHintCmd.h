#pragma once
// Adds, deletes, edits or moves a page hint (a note pinned on a spread).
// Edit and move put the new version in the old one's place. A post-it note
// opens as the one shown and closes as the one put away. Whichever hint is
// out of the spread belongs to the command.
#include "commands/DocumentCmd.h"

#include <memory>

class CPageHint;
class Spread;

class PageHintCmd : public DocumentCmd {
public:
    enum Kind : int { kAdd = 0, kDelete = 1, kEdit = 2, kMove = 3 };

    // Add, edit and move take the hint over (the new one); delete names one
    // of the spread's. Edit and move replace the spread's hint at the index.
    PageHintCmd(int kind, Spread* spread, CPageHint* hint, int hintIndex);
    ~PageHintCmd() override;

    std::wstring GetDescription(int) const override;
    void Do() override { Redo(); }
    void Undo() override;
    void Redo() override;

private:
    void Hint(int number, CPageHint* hint) const;
    // The hint goes back to the index it had among the spread's hints.
    void PutBack(std::unique_ptr<CPageHint> hint, int index);
    void SetStates(CPageHint* shown, CPageHint* away) const;
    // Edit and move: the version out of the spread takes the other's place.
    void SwapVersions(CPageHint* going, CPageHint* shown);

    int m_kind;
    Spread* m_spread; // not owned
    CPageHint* m_hint;
    CPageHint* m_oldHint = nullptr;
    std::unique_ptr<CPageHint> m_out; // the one out of the spread
    int m_index;
    bool m_expandable = false;
};
