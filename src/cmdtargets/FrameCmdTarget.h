#pragma once
// Text frame commands: linking tool, moving along a story's frames, vertical
// alignment, column count and the overflow of HTML text frames.
#include "cmdtargets/ICommandPrompt.h"
#include "view/BaseCmdTarget.h"

#include <vector>

class Frame;

class FrameCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        ID_LINK_FRAME = 40677,
        ID_UNLINK_FRAME = 40678,
        ID_FRAME_SETUP = 40681,
        ID_NEXT_FRAME = 40679,
        ID_PREVIOUS_FRAME = 40680,
        ID_VALIGN_BOTTOM = 40705,
        ID_VALIGN_CENTRE = 40706,
        ID_VALIGN_JUSTIFIED = 40707,
        ID_VALIGN_TOP = 40708,
        ID_COLUMNS = 40710,
        ID_OVERFLOW_AUTO = 40750,
        ID_OVERFLOW_HIDDEN = 40751,
        ID_OVERFLOW_FIXED = 40752,
        ID_OVERFLOW_EXPANDS = 40753,
        ID_CONVERT_TO_HTML_TEXT = 41308,
    };

    // The column count typed into the frame toolbar: a positive count other
    // than the frame's runs one undoable command.
    bool SetColumnCount(int count);
    // The selected frame's setup as the dialog shows it.
    static ICommandPrompt::FrameSetup ReadSetup(const Frame& frame);
    // Applies what changed from the frame's present setup as one undo step
    // (an HTML frame keeps its single column); false when nothing changed.
    bool ApplySetup(const ICommandPrompt::FrameSetup& setup);

private:
    Frame* GetFrame() const;
    void OnFrameSetup();
    void OnUpdateFrameSetup(CCmdUI* pCmdUI);
    void OnLinkFrame();
    void OnUpdateLinkFrame(CCmdUI* pCmdUI);
    // Takes the frame out of its story's chain; one undo step.
    void OnUnlinkFrame();
    void OnUpdateUnlinkFrame(CCmdUI* pCmdUI);
    void OnGoToFrame(uint32_t id);
    void OnUpdateGoToFrame(CCmdUI* pCmdUI);
    void OnVAlign(uint32_t id);
    void OnUpdateVAlign(CCmdUI* pCmdUI);
    void OnColumns() {}
    void OnUpdateColumns(CCmdUI* pCmdUI);
    void OnOverflow(uint32_t id);
    void OnUpdateOverflow(CCmdUI* pCmdUI);
    // The selected creative frames that stand alone, made HTML text frames
    // after what HTML cannot show is taken off them.
    std::vector<Frame*> ConvertibleFrames() const;
    void OnConvertToHtmlText();
    void OnUpdateConvertToHtmlText(CCmdUI* pCmdUI);
};
