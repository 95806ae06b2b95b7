#pragma once
// The brush or pen transparency of the selected objects.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

namespace OrvelGDI {
class CFill;
}

class TransparencySelectionCmd : public SelectionCmd {
public:
    enum Kind : int { kBrush = 0, kPen = 2 };
    TransparencySelectionCmd(const OrvelGDI::CFill& transparency, const CRect& reference, int kind);
    ~TransparencySelectionCmd() override;

    std::wstring GetDescription(int) const override { return L"Object Transparency"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    int m_kind;
    std::vector<std::unique_ptr<OrvelGDI::CFill>> m_saved; // post-order of each subtree
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
    CRect m_reference;
};
