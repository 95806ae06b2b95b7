#pragma once
// "Picture Frame Properties": how the image sits in the frame of each
// selected picture (fit mode, zoom, pan, quarter turns, alignment). Undo
// puts every picture back as it was before the first run.
#include "commands/SelectionCmd.h"
#include "commands/objects/FitFlags.h"
#include "document/ObjectPositions.h"
#include "platform/geometry/CSize.h"

#include <utility>
#include <vector>

class PictureFrameCmd : public SelectionCmd {
public:
    enum Kind : int {
        kClearFit = 0,
        kNaturalSize = 1,
        kStretch = 2,
        kMinimumFit = 3,
        kMaximumFit = 4,
        kZoom = 5,
        kPan = 6,
        kRotateLeft = 7,
        kRotateRight = 8,
    };

    explicit PictureFrameCmd(int kind) : m_kind(kind) {}
    PictureFrameCmd(int kind, CSize offset) : m_kind(kind), m_offset(offset) {}
    // The fit kinds with the alignment flags to apply after (0 for none).
    PictureFrameCmd(int kind, int alignment) : m_kind(kind), m_alignment(alignment) {}
    PictureFrameCmd(int kind, double factor) : m_kind(kind), m_factor(factor) {}

    std::wstring GetDescription(int) const override { return L"Picture Frame Properties"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:

    int m_kind;
    int m_alignment = 0;
    double m_factor = 0;
    CSize m_offset;
    ObjectPositions m_positions;
    std::vector<std::pair<DrawObject*, FitFlags>> m_fits;
};
