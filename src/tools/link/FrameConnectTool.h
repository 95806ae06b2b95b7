#pragma once
// Links text frames with one click: the text of the frame selected when the
// tool was chosen flows on into the frame clicked next (an empty one, one
// with text of its own, whose text moves to the end of the source story in
// the same step, or one of another flow), or into a new frame dragged out on
// the page. Clicking the source frame while it is part of a flow breaks its
// link. After any press the view returns to its default tool.
#include "tools/select/SelectTool.h"

#include <memory>

class Frame;
class Selection;

class FrameConnectTool : public SelectTool {
    VT_DECLARE_DYNCREATE(FrameConnectTool)
public:
    enum : int {
        kLinkEmptyFrame = 32,
        kLinkFrameOfOtherStory = 33,
        kLinkFrameMergeText = 34,
        kLinkNewFrame = 35,
        kBreakFrameLink = 36,
        kLinkNotPossible = 37,
        kAlreadyNextFrame = 38,
    };
    enum : int {
        kCursorNewFrame = 21177,
        kCursorBreak = 21178,
        kCursorNoLink = 21179,
        kCursorMerge = 21180,
        kCursorLink = 21181,
    };

    FrameConnectTool();
    ~FrameConnectTool() override;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool, bool) override { return false; }
    void CancelEdit() override;
    void Activate() override;
    // Leaving the tool forgets the source too: a frame deleted meanwhile
    // must not be linked from when the tool is chosen again.
    void Deactivate() override;
    bool IsIdle() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void SnapPoint(CPoint& point) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t) override { return 0; }
    int OnDragEnd(uint32_t) override { return 0; }
    bool CountsAsPointerTool() const override { return false; }
    bool HitTest(CPoint client, uint32_t flags) override;

    // The frame the text flows on from: the single frame of the selection
    // taken when the tool was chosen; null when there is none.
    Frame* GetSourceFrame() const;
    Frame* GetHoverTarget() const { return m_hoverTarget; }
    // The target's text (when it is the only frame of its flow) moves to the
    // source story's end, then the target joins the source's flow: one step.
    void LinkToFrame(Frame* target);
    void BreakLink(Frame* target);

private:
    void Finish();

    std::unique_ptr<Selection> m_source;
    Frame* m_hoverTarget = nullptr;
    Frame* m_lastHighlighted = nullptr;
};
