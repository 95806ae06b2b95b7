#pragma once
// Sets the link of one page object; undo and redo swap the held link with
// the object's, so exactly one of the two is the command's at any time.
#include "commands/SelectionCmd.h"

#include <memory>

class Hyperlink;

class HyperlinkCmd : public SelectionCmd {
public:
    // Null removes the object's link.
    explicit HyperlinkCmd(std::unique_ptr<Hyperlink> link);
    ~HyperlinkCmd() override;

    std::wstring GetDescription(int) const override { return L"Insert Hyperlink"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Redo(); }
    void Redo() override;
    const Hyperlink* GetHeldLink() const { return m_link.get(); }

private:
    std::unique_ptr<Hyperlink> m_link;
};
