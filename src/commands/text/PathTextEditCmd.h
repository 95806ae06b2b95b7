#pragma once
// Edits of text laid along a path: where a run of the text starts and ends
// along its sub-path, and how far it rises off it. Each run exchanges the
// run's value with the command's, so undo and redo are the same swap.
#include "commands/SelectionCmd.h"

class PathTextObject;

class PathTextEditCmd : public SelectionCmd {
public:
    enum Kind : int { kMoveStart = 14, kMoveEnd = 15, kVerticalAlign = 16 };

    // The run along sub-path `subPath` of the selected path text takes `value`
    // (a fraction 0..1 of its sub-path, or of an ascent for the alignment).
    PathTextEditCmd(int kind, int subPath, double value);
    std::wstring GetDescription(int) const override;
    void DoSelection(Selection& selection) override;
    void Undo() override { SwapRunValue(); }
    void Redo() override { SwapRunValue(); }

private:
    PathTextObject* Target() const;
    void SwapRunValue();

    int m_kind;
    int m_subPath;
    double m_value;
};
