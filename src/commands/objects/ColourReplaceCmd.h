#pragma once
// Replaces colours everywhere in the selected objects; undo replaces each
// pair's new colour by its old one.
#include "commands/SelectionCmd.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvelGDI {
class CColour;
}

class ColourReplaceCmd : public SelectionCmd {
public:
    ColourReplaceCmd();
    ~ColourReplaceCmd() override;
    std::wstring GetDescription(int) const override { return L"Replace Colours"; }

    // Copies of both; a pair with a missing colour is kept but never applies.
    void AddReplacement(const OrvelGDI::CColour* from, const OrvelGDI::CColour* to);

    void DoSelection(Selection& selection) override;
    void Undo() override { Replace(true); }
    void Redo() override { Replace(false); }

private:
    void Replace(bool reversed);

    std::vector<std::pair<std::unique_ptr<OrvelGDI::CColour>, std::unique_ptr<OrvelGDI::CColour>>> m_pairs;
};
