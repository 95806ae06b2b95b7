#pragma once
// Deletes master pages. Every page that showed one shows none instead, so
// no page is left pointing at a master out of the document; undo puts the
// masters back and gives each page its master again. Asked to, it also
// removes the links that point at anchors on the deleted masters.
#include "commands/pages/PageCmd.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

class AnchorUpdateHyperlinkCmd;
class Layer;
class Spread;

class DeleteMasterPageCmd : public PageCmd {
public:
    DeleteMasterPageCmd(KendrelDoc* document, int firstIndex, int count, bool removeAnchorLinks = false);
    ~DeleteMasterPageCmd() override;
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
    bool m_removeAnchorLinks;
    std::vector<Kernel::CPtr<AnchorUpdateHyperlinkCmd>> m_anchorCmds;
    bool m_undone = false;
};
