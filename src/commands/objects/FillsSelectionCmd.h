#pragma once
// The brush fill of the selected objects, or its shade (successive shade
// changes of one selection fold into one step).
#include "commands/SelectionCmd.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

namespace OrvelGDI {
class CFill;
}

class FillsSelectionCmd : public SelectionCmd {
public:
    // The fill was made for the reference box (empty: applied unscaled).
    FillsSelectionCmd(const OrvelGDI::CFill& fill, const CRect& reference, bool applyToAll);
    explicit FillsSelectionCmd(short shade);
    ~FillsSelectionCmd() override;

    std::wstring GetDescription(int) const override { return L"Object Fill"; }
    bool CanMerge(const OCCmd* other) const override;
    void Merge(OCCmd* other) override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Receive(DrawObject& object, const CRect& frame);
    bool VisibilityChanges() const;
    void Done();

    std::vector<std::unique_ptr<OrvelGDI::CFill>> m_saved; // pre-order of each subtree
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    short m_shade = 0;
    CRect m_reference;
    bool m_hasFill;
    bool m_applyToAll;
};
