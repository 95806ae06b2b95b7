#include "tools/curve/OutlinePan.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/HideCmd.h"
#include "commands/objects/ShowCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"

#include <utility>
#include <vector>

void OutlinePan::Begin(const Selection& selection, const O2DPolyCurve& outline)
{
    m_start.RemoveAll();
    m_start.CaptureOnly(selection, true);
    m_outline = outline;
    m_active = true;
}

void OutlinePan::Step(Selection& selection, KendrelDoc* document, int kind, const O2DLtGeneral& move, bool live,
                      const OutlineCmd& outlineCmd, const std::wstring& description)
{
    if (!m_active || !m_outline.HasPoints())
        return;
    m_start.ApplyAll(true);
    if (!live && move == O2DLtGeneral())
        return;
    std::vector<Kernel::CPtr<SelectionCmd>> steps;
    steps.push_back(Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(kind, move, nullptr, false)));
    steps.push_back(outlineCmd(m_outline, move));
    if (kind == TransformSelectionCmd::kResize)
        std::swap(steps[0], steps[1]);
    if (live) {
        for (auto& step : steps)
            RunSelectionCmd(step, selection, false);
        return;
    }
    CmdTransaction transaction;
    transaction.Open(document, description.c_str());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HideCmd()), selection);
    for (auto& step : steps)
        transaction.DoSelectionCmd(step, selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ShowCmd()), selection);
    transaction.Close();
}

void OutlinePan::End()
{
    m_start.RemoveAll();
    m_outline = O2DPolyCurve();
    m_active = false;
}
