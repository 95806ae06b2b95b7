#include "platform/common/cmd/OCCmdStack.h"

#include <algorithm>

namespace {

// The steps of a stack that was merged into another as one command.
class StackCommand : public OCCmd {
public:
    StackCommand(std::vector<Kernel::CPtr<OCCmd>> commands, std::wstring description)
        : m_commands(std::move(commands)), m_description(std::move(description))
    {
    }
    std::wstring GetDescription(int) const override { return m_description; }
    void Undo() override
    {
        for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
            (*it)->Undo();
    }
    void Redo() override
    {
        for (auto& command : m_commands)
            command->Redo();
    }

private:
    std::vector<Kernel::CPtr<OCCmd>> m_commands;
    std::wstring m_description;
};

} // namespace

OCCmdStack::~OCCmdStack()
{
    // Steps may hold targets, which leave the stack as they go.
    m_group = Step();
    m_redo.clear();
    m_undo.clear();
    for (INotifyTarget* target : m_notifyTargets)
        target->m_stack = nullptr;
}

OCCmdStack::INotifyTarget::~INotifyTarget()
{
    if (m_stack)
        m_stack->RemoveNotifyTarget(this);
}

Kernel::CPtr<OCCmd> OCCmdStack::TakeAsCommand(const std::wstring& description)
{
    if (m_undo.empty() || m_depth > 0)
        return Kernel::CPtr<OCCmd>();
    std::vector<Kernel::CPtr<OCCmd>> commands;
    for (Step& step : m_undo)
        for (auto& command : step.commands)
            commands.push_back(std::move(command));
    m_undo.clear();
    m_redo.clear();
    ++m_editVersion;
    return Kernel::CPtr<OCCmd>(new StackCommand(std::move(commands), description));
}

void OCCmdStack::SetDescription(const std::wstring& description, bool)
{
    if (m_depth > 0)
        m_group.description = description;
}

void OCCmdStack::Open(const wchar_t* description)
{
    if (m_depth++ == 0) {
        m_group = Step();
        m_group.description = description ? description : L"";
    }
    m_marks.push_back(m_group.commands.size());
}

void OCCmdStack::AddDo(CObject* target, Kernel::CPtr<OCCmd> command)
{
    if (!command)
        return;
    Add(command);
    command->BaseDo(target);
}

void OCCmdStack::Add(Kernel::CPtr<OCCmd> command)
{
    if (!command)
        return;
    if (m_depth == 0) {
        // Outside a group a command is a step of its own.
        Open(nullptr);
        m_group.commands.push_back(std::move(command));
        Close();
        return;
    }
    m_group.commands.push_back(std::move(command));
}

void OCCmdStack::Close()
{
    if (m_depth == 0)
        return;
    m_marks.pop_back();
    if (--m_depth > 0)
        return;
    CloseGroup();
    NotifyCommandEnd();
}

void OCCmdStack::CloseGroup()
{
    if (m_group.commands.empty())
        return;
    if (MergeIntoNewestStep()) {
        m_group = Step();
        ++m_editVersion;
        return;
    }
    if (m_group.description.empty())
        m_group.description = m_group.commands.front()->GetDescription(25);
    m_group.id = m_nextStepId++;
    m_undo.push_back(std::move(m_group));
    m_group = Step();
    m_redo.clear();
    m_mergeBarrier = false;
    ++m_editVersion;
    EnforceSizeLimit();
}

bool OCCmdStack::MergeIntoNewestStep()
{
    // Only a lone command right after the step it continues: never across an
    // undo, and never into a step of several commands.
    if (m_group.commands.size() != 1 || m_undo.empty() || !m_redo.empty() || m_mergeBarrier)
        return false;
    Step& newest = m_undo.back();
    if (newest.commands.size() != 1)
        return false;
    OCCmd* last = newest.commands.back().get();
    OCCmd* next = m_group.commands.front().get();
    if (!last->CanMerge(next))
        return false;
    last->Merge(next);
    return true;
}

void OCCmdStack::Abandon()
{
    if (m_depth == 0)
        return;
    const size_t mark = m_marks.back();
    m_marks.pop_back();
    // Undo what this level added, newest first, and forget it.
    for (size_t i = m_group.commands.size(); i-- > mark;)
        m_group.commands[i]->Undo();
    m_group.commands.resize(mark);
    if (--m_depth == 0)
        NotifyCommandEnd();
}

void OCCmdStack::Clear()
{
    m_mergeBarrier = false;
    m_undo.clear();
    m_redo.clear();
    ++m_editVersion;
}

void OCCmdStack::UndoStep(const Step& step)
{
    for (auto it = step.commands.rbegin(); it != step.commands.rend(); ++it)
        (*it)->Undo();
}

void OCCmdStack::RedoStep(const Step& step)
{
    for (const auto& command : step.commands)
        command->Redo();
}

bool OCCmdStack::Undo()
{
    if (m_undo.empty() || m_depth > 0)
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    m_mergeBarrier = true;
    UndoStep(step);
    m_redo.push_back(std::move(step));
    ++m_editVersion;
    NotifyCommandEnd();
    return true;
}

bool OCCmdStack::Redo()
{
    if (m_redo.empty() || m_depth > 0)
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    m_mergeBarrier = true;
    RedoStep(step);
    m_undo.push_back(std::move(step));
    ++m_editVersion;
    NotifyCommandEnd();
    return true;
}

void OCCmdStack::SetStackSize(int levels)
{
    m_levels = levels < 0 ? 0 : static_cast<unsigned>(levels);
    EnforceSizeLimit();
}

void OCCmdStack::EnforceSizeLimit()
{
    while (m_undo.size() > m_levels)
        m_undo.pop_front();
}

std::wstring OCCmdStack::GetUndo(int index) const
{
    return CanUndo(index) ? m_undo[m_undo.size() - 1 - index].description : std::wstring();
}

std::wstring OCCmdStack::GetRedo(int index) const
{
    return CanRedo(index) ? m_redo[m_redo.size() - 1 - index].description : std::wstring();
}

void OCCmdStack::AddNotifyTarget(INotifyTarget* target)
{
    if (!target || HasNotifyTarget(target))
        return;
    if (target->m_stack)
        target->m_stack->RemoveNotifyTarget(target);
    target->m_stack = this;
    m_notifyTargets.push_back(target);
}

void OCCmdStack::RemoveNotifyTarget(INotifyTarget* target)
{
    if (target && target->m_stack == this)
        target->m_stack = nullptr;
    std::erase(m_notifyTargets, target);
    for (std::vector<INotifyTarget*>* waiting : m_telling)
        std::erase(*waiting, target);
}

bool OCCmdStack::HasNotifyTarget(const INotifyTarget* target) const
{
    return std::find(m_notifyTargets.begin(), m_notifyTargets.end(), target) != m_notifyTargets.end();
}

void OCCmdStack::NotifyCommandEnd()
{
    // One at a time from the list itself: a target told may remove another
    // that has not been told yet.
    std::vector<INotifyTarget*> told;
    std::swap(told, m_notifyTargets);
    // Targets waiting their turn still belong to the stack, so that one
    // going away meanwhile leaves the list.
    m_telling.push_back(&told);
    struct Done {
        std::vector<std::vector<INotifyTarget*>*>& lists;
        ~Done() { lists.pop_back(); }
    } done{m_telling};
    while (!told.empty()) {
        INotifyTarget* target = told.front();
        told.erase(told.begin());
        target->m_stack = nullptr;
        target->NotifyCommandEnd();
    }
}
