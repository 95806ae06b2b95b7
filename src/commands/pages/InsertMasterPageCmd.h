#pragma once
// Adds empty master pages to the document's master list. While the
// insertion is undone the command holds the new masters, and deletes them
// with itself.
#include "commands/pages/PageCmd.h"

class InsertMasterPageCmd : public PageCmd {
public:
    InsertMasterPageCmd(KendrelDoc* document, std::wstring name, bool twoPages, int firstIndex, int count);
    std::wstring GetDescription(int) const override { return L"Insert Master Page(s)"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    std::wstring m_name;
    bool m_twoPages;
    bool m_undone = false;
};
