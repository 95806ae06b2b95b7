#pragma once
// Sets one of the numbered links of an object that keeps several (a
// marquee's messages, a form's targets); undo and redo swap the held link
// with the object's, so a second run gives back the first state.
#include "commands/SelectionCmd.h"

#include <memory>

class Hyperlink;

class InternalHyperlinkCmd : public SelectionCmd {
public:
    // Null removes the numbered link.
    InternalHyperlinkCmd(int index, std::unique_ptr<Hyperlink> link);
    ~InternalHyperlinkCmd() override;

    std::wstring GetDescription(int) const override { return L"Insert Hyperlink"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Redo(); }
    void Redo() override;
    const Hyperlink* GetHeldLink() const { return m_link.get(); }

private:
    int m_index;
    std::unique_ptr<Hyperlink> m_link;
};
