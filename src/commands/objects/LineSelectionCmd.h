#pragma once
// The line colour of the selected objects, or only its shade (successive
// shade changes of one selection fold into one step). Groups pass the
// colour to their members: the command works on the leaves.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

namespace OrvelGDI {
class CFill;
class CLineStyle;
}

class LineSelectionCmd : public SelectionCmd {
public:
    LineSelectionCmd(const OrvelGDI::CFill& fill, const CRect& reference, bool applyToAll);
    explicit LineSelectionCmd(short shade);
    ~LineSelectionCmd() override;

    std::wstring GetDescription(int) const override { return L"Line Colour"; }
    bool CanMerge(const OCCmd* other) const override;
    void Merge(OCCmd* other) override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    std::vector<DrawObject*> Leaves() const;

    // One per leaf: the line colour and the line together, since setting
    // the colour alone keeps the line in step with it.
    std::vector<std::unique_ptr<OrvelGDI::CFill>> m_saved;
    std::vector<std::unique_ptr<OrvelGDI::CLineStyle>> m_savedLines;
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    short m_shade = 0;
    CRect m_reference;
    bool m_hasFill;
    bool m_applyToAll;
};
