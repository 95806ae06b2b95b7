#pragma once
// The undo stack: commands added between an Open and its matching Close are
// one step; groups nest. Abandon ends a group and undoes what it held. A
// group of one command that the newest step's command agrees to merge
// (CanMerge) is folded into that step instead of becoming one of its own.
#include "platform/common/cmd/OCCmd.h"
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class OCCmdStack {
public:
    explicit OCCmdStack(unsigned levels) : m_levels(levels) {}
    OCCmdStack(const OCCmdStack&) = delete;
    OCCmdStack& operator=(const OCCmdStack&) = delete;
    virtual ~OCCmdStack();

    // Steps that can be undone.
    int GetSize() const { return static_cast<int>(m_undo.size()); }
    bool IsEmpty() const { return m_undo.empty() && m_redo.empty(); }
    // Names the open group (the outermost description otherwise).
    virtual void SetDescription(const std::wstring& description, bool flag);
    virtual void Open(const wchar_t* description);
    // Records the command and runs its first run on the target.
    virtual void AddDo(CObject* target, Kernel::CPtr<OCCmd> command);
    // Records a command that has run or is about to run.
    virtual void Add(Kernel::CPtr<OCCmd> command);
    virtual void Close();
    // Ends the group and undoes it: no step is kept.
    virtual void Abandon();
    virtual void Clear();
    virtual bool Undo();
    virtual bool Redo();

    void SetStackSize(int levels);
    void SetConsolidating(bool on) { m_consolidating = on; }
    bool IsConsolidating() const { return m_consolidating; }
    // Index 0 is the newest step.
    bool CanUndo(int index) const { return index >= 0 && index < GetSize(); }
    bool CanRedo(int index) const { return index >= 0 && index < static_cast<int>(m_redo.size()); }
    std::wstring GetUndo(int index) const;
    std::wstring GetRedo(int index) const;
    // Depth of open groups, 0 when none is open.
    int GetOpenDepth() const { return m_depth; }
    // Changes whenever the content of the stack changes.
    long GetEditVersion() const { return m_editVersion; }
    // Names the state the stack's undo steps lead to: the id of the newest
    // undo step (0 when none). Undoing and redoing return to earlier ids; a
    // new step after an undo gets an id never used before.
    uint64_t GetPosition() const { return m_undo.empty() ? 0 : m_undo.back().id; }
    // The undo steps as one command (undone newest first, redone oldest
    // first), taken out of the stack, which is then empty; null when there
    // is nothing to undo or a group is open.
    Kernel::CPtr<OCCmd> TakeAsCommand(const std::wstring& description);

    // Something that wants to hear, once, that the running command ended:
    // its outermost group closed or was abandoned, or a step was undone or
    // redone. Each target is told once and then forgotten (added twice, it
    // is told once); one added while targets are being told waits for the
    // next end. A target waits on one stack at a time; a target that goes
    // away first leaves its stack, and a stack that goes away first lets
    // its targets go.
    class INotifyTarget {
    public:
        INotifyTarget() = default;
        INotifyTarget(const INotifyTarget&) {}
        INotifyTarget& operator=(const INotifyTarget&) { return *this; }
        virtual ~INotifyTarget();
        virtual void NotifyCommandEnd() = 0;
        OCCmdStack* GetNotifyingStack() const { return m_stack; }

    private:
        friend class OCCmdStack;
        OCCmdStack* m_stack = nullptr;
    };
    void AddNotifyTarget(INotifyTarget* target);
    void RemoveNotifyTarget(INotifyTarget* target);
    bool HasNotifyTarget(const INotifyTarget* target) const;

private:
    struct Step {
        uint64_t id = 0;
        std::wstring description;
        std::vector<Kernel::CPtr<OCCmd>> commands;
    };
    static void UndoStep(const Step& step);
    static void RedoStep(const Step& step);
    void EnforceSizeLimit();
    // Folds the closing group's lone command into the newest step when that
    // step's command agrees (successive drags become one step).
    bool MergeIntoNewestStep();
    // The closing outermost group becomes a step (or joins the newest).
    void CloseGroup();
    void NotifyCommandEnd();

    unsigned m_levels;
    bool m_consolidating = false;
    bool m_mergeBarrier = false; // an undo or redo since the newest step
    int m_depth = 0;
    long m_editVersion = 0;
    uint64_t m_nextStepId = 1;
    Step m_group;
    std::vector<size_t> m_marks; // the group's size at each nested Open
    std::deque<Step> m_undo;     // oldest first
    std::vector<Step> m_redo;    // newest undone last
    std::vector<INotifyTarget*> m_notifyTargets;
    // The targets still to be told while they are being told (one list for
    // each end being told, when telling runs commands of its own).
    std::vector<std::vector<INotifyTarget*>*> m_telling;
};
