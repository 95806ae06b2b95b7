#pragma once
// Draws a metafile picture from its raster preview or from the metafile.
#include "commands/SelectionCmd.h"

class ImagePreviewCommand : public SelectionCmd {
public:
    ImagePreviewCommand() = default;
    ImagePreviewCommand(const Selection& selection, bool preview) : SelectionCmd(selection), m_new(preview) {}

    void DoSelection(Selection& selection) override;
    void Undo() override { Set(m_old); }
    void Redo() override { Set(m_new); }

private:
    void Set(bool preview);

    bool m_old = false;
    bool m_new = false;
};
