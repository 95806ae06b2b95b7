#pragma once
// Sets the vertical alignment of the selected artistic text object (top,
// centre, bottom, justified); undo gives it back the one it had.
#include "commands/SelectionCmd.h"

class ArtTextFormatCmd : public SelectionCmd {
public:
    enum Alignment : int { kTop = 0, kCentre = 1, kBottom = 2, kJustified = 3 };
    explicit ArtTextFormatCmd(int alignment) : m_alignment(alignment) {}
    std::wstring GetDescription(int) const override { return L"Frame Properties"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Set(int alignment, bool keepPrevious);

    int m_alignment;
    int m_previous = 0;
};
