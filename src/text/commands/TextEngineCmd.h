#pragma once
// A text-engine command as a step of the document's undo stack: its first
// run, undo and redo each compose the changed layouts at once, so the
// caret and the windows follow. Typing merges into the step before it when
// the engine command agrees (a typed word is one step).
#include "platform/common/cmd/OCCmd.h"
#include "platform/story/CCmd.h"

class TextEngineCmd : public OCCmd {
public:
    // A command done already counts as done by the first run.
    explicit TextEngineCmd(Kernel::CPtr<Story::CCmd> command) : m_command(std::move(command)) {}

    Story::CCmd* GetCommand() const { return m_command.get(); }
    // False when the first run changed nothing.
    bool WasDone() const { return m_command && m_command->IsDone(); }

    std::wstring GetDescription(int) const override { return m_command ? m_command->GetDescription() : L""; }
    void BaseDo(CObject*) override;
    void Undo() override;
    void Redo() override;
    bool CanMerge(const OCCmd* next) const override;
    void Merge(OCCmd* next) override;

private:
    void Compose() const;

    Kernel::CPtr<Story::CCmd> m_command;
};
