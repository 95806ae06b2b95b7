#pragma once
// Deletes master pages. Every page that showed one shows none instead, so
// no page is left pointing at a master out of the document; undo puts the
// masters back and gives each page its master again.
#include "commands/pages/PageCmd.h"

#include <vector>

class Layer;
class Spread;

class DeleteMasterPageCmd : public PageCmd {
public:
    DeleteMasterPageCmd(KendrelDoc* document, int firstIndex, int count);
    std::wstring GetDescription(int) const override { return L"Delete Master Page(s)"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    struct Use {
        Layer* layer;
        int slot;
        Spread* master;
    };
    void Detach(Spread* master);

    std::vector<Use> m_uses;
    bool m_undone = false;
};
