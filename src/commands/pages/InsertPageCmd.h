#pragma once
// Inserts one or more blank pages showing a master. While the insertion is
// undone the command holds the new pages, and deletes them with itself.
#include "commands/pages/PageCmd.h"

class Spread;

class InsertPageCmd : public PageCmd {
public:
    InsertPageCmd(KendrelDoc* document, Spread* master, int firstPage, int pageCount);
    std::wstring GetDescription(int) const override { return L"Insert Page(s)"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    Spread* m_master; // not owned
    bool m_undone = false;
};
