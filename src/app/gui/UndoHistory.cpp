#include "app/gui/UndoHistory.h"

#include "cmdtargets/UndoCmdTarget.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "view/KendrelView.h"

#include <wx/menu.h>

#include <algorithm>

namespace UndoHistory {

UndoCmdTarget* FindTarget(const KendrelView* view)
{
    if (!view)
        return nullptr;
    for (int i = 0; i < view->GetCommandTargetCount(); ++i)
        if (auto* target = dynamic_cast<UndoCmdTarget*>(view->GetCommandTarget(i)))
            return target;
    return nullptr;
}

std::vector<std::wstring> Lines(const KendrelView* view, bool undo)
{
    UndoCmdTarget* target = FindTarget(view);
    OCCmdStack* stack = target ? target->GetActiveCmdStack() : nullptr;
    if (!stack || !(undo ? stack->CanUndo(0) : stack->CanRedo(0)))
        return {};
    return undo ? target->GetUndoList() : target->GetRedoList();
}

int Run(const KendrelView* view, bool undo, int count)
{
    const int steps = std::min<int>(count, static_cast<int>(Lines(view, undo).size()));
    if (steps <= 0)
        return 0;
    UndoCmdTarget* target = FindTarget(view);
    undo ? target->UndoSteps(steps) : target->RedoSteps(steps);
    return steps;
}

wxMenu* BuildMenu(const std::vector<std::wstring>& lines, int firstId)
{
    if (lines.empty())
        return nullptr;
    auto* menu = new wxMenu;
    for (size_t i = 0; i < lines.size(); ++i)
        menu->Append(firstId + static_cast<int>(i), wxString(UndoCmdTarget::GetMenuDescription(lines[i])));
    return menu;
}

} // namespace UndoHistory
