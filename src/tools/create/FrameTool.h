#pragma once
// Makes a rectangular text frame by dragging out its rectangle, or a 2 by 2
// inch frame by a click. The frame is a creative frame (text kind 0) or an
// HTML frame (1). With Alt at the end of the drag and one text frame
// selected, the new frame continues that frame's story. One undoable step
// inserts the frame; the view then selects it and, unless Shift asked for
// more frames, returns to its default tool.
#include "tools/rect/RectTool.h"

#include <functional>
#include <memory>

class DrawObject;
class Frame;
class FrameLayout;
class KendrelView;
class Selection;
class Spread;

class FrameTool : public RectTool {
    VT_DECLARE_DYNCREATE(FrameTool)
public:
    static constexpr int kCursorFrame = 23026;
    static constexpr uint32_t kCmdStandardFrame = 40719;
    static constexpr uint32_t kCmdCreativeFrame = 40720;
    static constexpr uint32_t kCmdHtmlFrame = 40721;
    static constexpr unsigned kStringInsertFrame = 7380;

    FrameTool();
    ~FrameTool() override;

    bool GetCursor(int& cursor) override;
    bool StaysAsTemporaryTool() override { return true; }
    bool GetStatusText(std::wstring& text) override;
    void Activate() override;
    // The placement tools' "Cancel object placement".
    static constexpr uint32_t kCmdCancelPlacement = 40149;
    void AddContextBarControls() override;
    int OnDragEnd(uint32_t flags) override;
    // The corners of a new frame snap as the view's settings say.
    void SnapPoint(CPoint& point) override { SnapWithView(point); }
    // A creation tool shows guides but never picks one up.
    void UpdateHover(uint32_t, CPoint) override {}

    // 0 creative, 1 HTML.
    void SetTextKind(int kind);
    int GetTextKind() const { return m_textKind; }
    void SetHtmlFrame(bool html) { SetTextKind(html ? 1 : 0); }
    bool IsHtmlFrame() const { return m_textKind == 1; }
    // The frame-connect tool hands over the frame whose flow the next frame
    // continues, and the press that makes it.
    void PressWithLink(Frame* from, uint32_t flags, CPoint point);
    Frame* GetPrototype() const { return m_prototype.get(); }
    // Makes the frame in one undoable step; answers it.
    Frame* CreateFrame(Spread* spread, CRect rect, bool link);
    // The flow of the one selected text frame, or null.
    static FrameLayout* SelectedFlow(Selection* selection);
    // Inserts the frame on the spread's current layer (at the end of the
    // flow when given, else with a story of its own) and selects it, with
    // `inside` run last, all in one undoable step.
    static Frame* Insert(KendrelView& view, std::unique_ptr<Frame> frame, Spread* spread, FrameLayout* join,
                         const wchar_t* description, const std::function<void(Frame&)>& inside = {});

private:
    std::unique_ptr<Frame> m_prototype;
    int m_textKind = 0;
    Frame* m_linkFrom = nullptr;
};
