#pragma once
// Gives the one selected picture a colour mapping, or takes it away (null).
#include "commands/SelectionCmd.h"

#include <memory>

namespace OrvelGDI {
class CColourMapper;
}

class ColourMapperCmd : public SelectionCmd {
public:
    explicit ColourMapperCmd(const OrvelGDI::CColourMapper* mapper);
    ~ColourMapperCmd() override;
    const char* GetRuntimeClassName() const { return "ColourMapperCmd"; }
    std::wstring GetDescription(int) const override { return L"Apply Colour Mapping"; }

    void DoSelection(Selection& selection) override;
    void Undo() override { Give(m_previous.get()); }
    void Redo() override { Give(m_mapper.get()); }

private:
    void Give(const OrvelGDI::CColourMapper* mapper);

    std::unique_ptr<OrvelGDI::CColourMapper> m_previous;
    std::unique_ptr<OrvelGDI::CColourMapper> m_mapper;
};
