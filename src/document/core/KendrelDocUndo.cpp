// The document's undo stacks, the hooks around a command group, and the
// modified state they decide.
#include "document/core/KendrelDoc.h"

#include "document/core/AppSettingsSource.h"
#include "platform/common/OCAutoSave.h"
#include "platform/common/cmd/OCCmdStack.h"

#include <mutex>

namespace {

std::mutex g_factoryLock;
KendrelDoc::UndoStackFactory g_factory;

KendrelDoc::UndoStackFactory Factory()
{
    std::lock_guard lock(g_factoryLock);
    return g_factory;
}

} // namespace

void KendrelDoc::SetUndoStackFactory(UndoStackFactory factory)
{
    std::lock_guard lock(g_factoryLock);
    g_factory = std::move(factory);
}

unsigned KendrelDoc::UndoLevels(int levels)
{
    if (levels < 0)
        levels = GetAppSettingInt(L"Undo/Redo Levels", 99);
    return levels < 0 ? 0u : static_cast<unsigned>(levels);
}

void KendrelDoc::CreateUndoStacks()
{
    const UndoStackFactory factory = Factory();
    if (!factory)
        return;
    const unsigned levels = UndoLevels(-1);
    AddUndoStack(static_cast<int>(levels));
    m_drawStudioStack = factory(this, levels);
    m_buttonStudioStack = factory(this, levels);
    MarkClean();
}

OCCmdStack* KendrelDoc::AddUndoStack(int levels)
{
    const UndoStackFactory factory = Factory();
    std::unique_ptr<OCCmdStack> stack =
        factory ? factory(this, UndoLevels(levels)) : std::make_unique<OCCmdStack>(UndoLevels(levels));
    if (!stack)
        return nullptr;
    stack->SetConsolidating(m_consolidatingStacks);
    m_undoStacks.push_back(std::move(stack));
    return m_undoStacks.back().get();
}

void KendrelDoc::SetUndoStack(std::unique_ptr<OCCmdStack> stack)
{
    if (!stack)
        return;
    if (m_undoStacks.empty())
        m_undoStacks.push_back(std::move(stack));
    else
        m_undoStacks.back() = std::move(stack);
    MarkClean();
}

void KendrelDoc::PopAndMergeUndoStack(const std::wstring& description)
{
    if (m_undoStacks.size() < 2)
        return;
    std::unique_ptr<OCCmdStack> top = std::move(m_undoStacks.back());
    m_undoStacks.pop_back();
    if (m_undoStacks.size() == 1)
        m_consolidatingStacks = false;
    Kernel::CPtr<OCCmd> steps = top->TakeAsCommand(description);
    if (steps) {
        OCCmdStack& below = *m_undoStacks.back();
        below.Open(description.c_str());
        below.Add(steps);
        below.Close();
    }
}

void KendrelDoc::PopAndDiscardUndoStack()
{
    if (!m_undoStacks.empty())
        m_undoStacks.pop_back();
}

OCCmdStack* KendrelDoc::GetUndoStack(bool studio, int studioNumber) const
{
    if (m_kind != 5) {
        // The studio the document is in stands for the active view's kind.
        const int number = studio ? studioNumber : m_studioMode;
        if (number == 1 && m_drawStudioStack)
            return m_drawStudioStack.get();
        if (number == 2 && m_buttonStudioStack)
            return m_buttonStudioStack.get();
    }
    return GetUndoStack();
}

void KendrelDoc::OpenUndoGroup(const wchar_t* description)
{
    if (OCCmdStack* stack = GetUndoStack())
        stack->Open(description);
}

void KendrelDoc::AbandonUndo()
{
    if (OCCmdStack* stack = GetUndoStack())
        stack->Abandon();
}

void KendrelDoc::ClearUndoStacks()
{
    for (auto& stack : m_undoStacks)
        stack->Clear();
    if (m_drawStudioStack)
        m_drawStudioStack->Clear();
    if (m_buttonStudioStack)
        m_buttonStudioStack->Clear();
    MarkClean();
}

void KendrelDoc::MarkClean()
{
    const OCCmdStack* stack = GetUndoStack();
    m_savedStack = stack;
    m_savedPosition = stack ? stack->GetPosition() : 0;
    m_dirtyByContent = false;
}

bool KendrelDoc::IsModified() const
{
    if (m_modified || m_dirtyByContent)
        return true;
    const OCCmdStack* stack = GetUndoStack();
    return stack != m_savedStack || (stack && stack->GetPosition() != m_savedPosition);
}

void KendrelDoc::OnCmdStackOpen(bool temporary)
{
    m_lock.Lock();
    const OCCmdStack* stack = GetUndoStack();
    if (!temporary && stack && stack->GetOpenDepth() == 0)
        OnHint(HINT_COMMANDS_BEGIN, nullptr);
}

void KendrelDoc::OnCmdStackClose(bool temporary)
{
    const OCCmdStack* stack = GetUndoStack();
    if (!temporary && stack && stack->GetOpenDepth() == 0) {
        if (m_autoSave)
            m_autoSave->SetModified(IsModified());
        OnHint(HINT_COMMANDS_END, nullptr);
    }
    m_lock.Unlock();
}
