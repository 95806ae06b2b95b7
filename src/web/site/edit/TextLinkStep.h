#pragma once
// A change of the links in a run of text as an undo step of its own: typing
// or formatting before or after it never merges with it.
#include "text/commands/TextEngineCmd.h"

#include <cstddef>

class HyperLinkAttProxy;
namespace Story {
class CStory;
}

class TextLinkStep : public OCCmd {
public:
    explicit TextLinkStep(Kernel::CPtr<TextEngineCmd> command) : m_command(std::move(command)) {}
    // The step that gives characters from..to of the story a copy of the
    // link (null: no link).
    static Kernel::CPtr<OCCmd> Make(Story::CStory* story, size_t from, size_t to, const HyperLinkAttProxy* link);

    std::wstring GetDescription(int size) const override { return m_command->GetDescription(size); }
    void BaseDo(CObject* target) override { m_command->BaseDo(target); }
    void Undo() override { m_command->Undo(); }
    void Redo() override { m_command->Redo(); }

private:
    Kernel::CPtr<TextEngineCmd> m_command;
};
