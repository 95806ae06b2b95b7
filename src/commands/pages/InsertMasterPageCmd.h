#pragma once
// Adds master pages to the document's master list: empty, or as copies of
// another master (its page size, layers, background and, when asked, its
// objects with its guides and its attached HTML). While the insertion is
// undone the command holds the new masters, and deletes them with itself.
#include "commands/pages/PageCmd.h"

class Spread;

class InsertMasterPageCmd : public PageCmd {
public:
    InsertMasterPageCmd(KendrelDoc* document, std::wstring name, bool twoPages, int firstIndex, int count);
    // Copies of the master at `sourceIndex` (-1 for empty masters).
    InsertMasterPageCmd(KendrelDoc* document, std::wstring name, bool twoPages, int firstIndex, int sourceIndex,
                        bool copyObjects, int count, bool copyAttachedHtml);
    std::wstring GetDescription(int) const override { return L"Insert Master Page(s)"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

    // Whether a copy takes the source's background (on unless told).
    void SetCopyBackground(bool on) { m_copyBackground = on; }

private:
    void CopyFrom(const Spread& source, Spread& master) const;

    std::wstring m_name;
    bool m_twoPages;
    int m_sourceIndex = -1;
    bool m_copyObjects = false;
    bool m_copyAttachedHtml = false;
    bool m_copyBackground = true;
    bool m_undone = false;
};
