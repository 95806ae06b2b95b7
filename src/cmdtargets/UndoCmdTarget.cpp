#include "cmdtargets/UndoCmdTarget.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/OCRecursiveLock.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "platform/story/CRoot.h"

#include <algorithm>

namespace {

constexpr size_t kMenuLength = 25;
constexpr size_t kListLength = 255;

const wchar_t* const kUndo = L"&Undo ";
const wchar_t* const kCantUndo = L"Can't &Undo ";
const wchar_t* const kRedo = L"&Redo ";
const wchar_t* const kCantRedo = L"Can't &Redo";
const wchar_t* const kCantRepeat = L"Can't &Repeat ";
const wchar_t* const kCancel = L"Cancel";
const wchar_t* const kUndoResource = L"Undo the last action.\nUndo";
const wchar_t* const kRedoResource = L"Redo the previously undone action.\nRedo";

std::wstring Cut(std::wstring text, size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

std::wstring WithoutAmpersands(std::wstring text)
{
    text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
    return text;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(UndoCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_EDIT_UNDO, OnUndo)
VT_ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
VT_ON_COMMAND(ID_EDIT_REDO, OnRedo)
VT_ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateRedo)
VT_END_MESSAGE_MAP()

OCCmdStack* UndoCmdTarget::GetActiveCmdStack() const
{
    if (IToolUndo* tool = GetUndoTool())
        if (OCCmdStack* own = tool->GetOwnCmdStack())
            return own;
    return GetDocument() ? GetDocument()->GetUndoStack() : nullptr;
}

void UndoCmdTarget::OnUndo()
{
    KendrelDoc* doc = GetDocument();
    OCCmdStack* stack = GetActiveCmdStack();
    if (!doc || !stack || !stack->CanUndo(0))
        return;
    OCRecursiveLock lock(doc->GetLock());
    doc->OnHint(KendrelDoc::HINT_UNDO_BEGIN, nullptr);
    stack->Undo();
    doc->OnHint(KendrelDoc::HINT_UNDO_END, nullptr);
    if (Story::CRoot* root = GetStoryRoot())
        root->FullUpdate(false);
}

void UndoCmdTarget::OnRedo()
{
    KendrelDoc* doc = GetDocument();
    if (!doc)
        return;
    OCRecursiveLock lock(doc->GetLock());
    OCCmdStack* stack = GetActiveCmdStack();
    // No command of this program can be repeated: without a redo step
    // there is nothing to do.
    if (!stack || !stack->CanRedo(0))
        return;
    doc->OnHint(KendrelDoc::HINT_REDO_BEGIN, nullptr);
    stack->Redo();
    doc->OnHint(KendrelDoc::HINT_REDO_END, nullptr);
    if (Story::CRoot* root = GetStoryRoot())
        root->FullUpdate(false);
    doc->FlushPendingMoves();
}

std::vector<std::wstring> UndoCmdTarget::GetUndoList() const
{
    std::vector<std::wstring> lines;
    if (OCCmdStack* stack = GetActiveCmdStack())
        for (int i = 0; stack->CanUndo(i); ++i)
            lines.push_back(Cut(stack->GetUndo(i), kListLength));
    return lines;
}

std::vector<std::wstring> UndoCmdTarget::GetRedoList() const
{
    std::vector<std::wstring> lines;
    OCCmdStack* stack = GetActiveCmdStack();
    if (stack && stack->CanRedo(0)) {
        for (int i = 0; stack->CanRedo(i); ++i)
            lines.push_back(Cut(stack->GetRedo(i), kListLength));
    } else {
        lines.emplace_back(kCantRepeat);
    }
    return lines;
}

void UndoCmdTarget::UndoSteps(int count)
{
    for (int i = 0; i < count; ++i)
        OnUndo();
}

void UndoCmdTarget::RedoSteps(int count)
{
    for (int i = 0; i < count; ++i)
        OnRedo();
}

std::wstring UndoCmdTarget::ListLabel(bool undo, int chosen)
{
    if (chosen <= 0)
        return kCancel;
    return (undo ? L"Undo " : L"Redo ") + std::to_wstring(chosen) + L" Actions";
}

std::wstring UndoCmdTarget::GetMenuDescription(const std::wstring& description)
{
    std::wstring text = Cut(description, kMenuLength);
    for (size_t at = text.find(L'&', 1); at != std::wstring::npos; at = text.find(L'&', at + 2))
        text.insert(at, 1, L'&');
    return text;
}

void UndoCmdTarget::OnUpdateUndo(CCmdUI* pCmdUI)
{
    OCCmdStack* stack = GetActiveCmdStack();
    IToolUndo* tool = GetUndoTool();
    const bool possible = stack && stack->CanUndo(0);
    pCmdUI->Enable(possible && (!tool || tool->AllowUndo()));
    const std::wstring text = possible ? kUndo + GetMenuDescription(stack->GetUndo(0)) : std::wstring(kCantUndo);
    pCmdUI->SetText(text);
    SetControlTexts(pCmdUI, kUndoResource, text, possible);
}

void UndoCmdTarget::OnUpdateRedo(CCmdUI* pCmdUI)
{
    OCCmdStack* stack = GetActiveCmdStack();
    IToolUndo* tool = GetUndoTool();
    const bool possible = stack && stack->CanRedo(0);
    pCmdUI->Enable(possible && (!tool || tool->AllowRedo()));
    const std::wstring text = possible ? kRedo + GetMenuDescription(stack->GetRedo(0)) : std::wstring(kCantRedo);
    pCmdUI->SetText(text);
    SetControlTexts(pCmdUI, kRedoResource, text, possible);
}

void UndoCmdTarget::SetControlTexts(CCmdUI* pCmdUI, const std::wstring& resource, const std::wstring& menuText,
                                    bool possible) const
{
    auto* bar = dynamic_cast<CCommandBarCmdUI*>(pCmdUI);
    if (!bar)
        return;
    const size_t cut = resource.find(L'\n');
    const std::wstring description = resource.substr(0, cut);
    const std::wstring tip = cut == std::wstring::npos ? std::wstring() : resource.substr(cut + 1);
    bar->SetTooltip(WithoutAmpersands(possible ? menuText : tip));
    bar->SetDescription(description);
}

IToolUndo* MainUndoCmdTarget::GetUndoTool() const
{
    return dynamic_cast<IToolUndo*>(GetCurrentTool());
}
