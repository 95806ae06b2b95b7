#pragma once
// "Insert Hyperlink" on one entry of a navigation link tree (not a page
// object): the entry takes the held link (none clears it) and the command
// holds the entry's previous link; undo and redo swap again.
#include "attributes/Hyperlink.h"
#include "commands/SelectionCmd.h"

#include <memory>

class HyperlinkTree;

class HyperlinkTreeCmd : public SelectionCmd {
public:
    // The command takes the link over; the node belongs to its tree.
    HyperlinkTreeCmd(HyperlinkTree* node, std::unique_ptr<Hyperlink> link);
    ~HyperlinkTreeCmd() override;

    std::wstring GetDescription(int) const override { return L"Insert Hyperlink"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    HyperlinkTree* m_node;
    std::unique_ptr<Hyperlink> m_link;
};
