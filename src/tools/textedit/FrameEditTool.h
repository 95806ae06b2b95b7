#pragma once
// The text edit tool of text frames: a click or a drag finds its text in
// the selected frame or in the other frames of its chain; the caret pulls
// the tool along the chain as text flows on (typing past a frame's end
// selects the next frame); Delete in a frame without text deletes the
// frame. A newly selected frame gets the caret at its text's start.
#include "tools/textedit/TextEditTool.h"

#include <vector>

class Frame;
class FrameLayout;
class NoteEditLayout;

class FrameEditTool : public TextEditTool {
    VT_DECLARE_DYNCREATE(FrameEditTool)
public:
    // Drag modes over a column's guides: its top, bottom, left and right edges.
    enum : int { kColumnTop = 38, kColumnBottom = 39, kColumnLeft = 40, kColumnRight = 41 };

    FrameEditTool();
    ~FrameEditTool() override;

    // The single selected object when it is a text frame.
    Frame* GetSelectedFrame() const;
    // Selects text at a paper point in one frame; with insideOnly only a
    // point on a line hits, and a point inside the selection changes nothing.
    bool SelectTextInFrame(Frame& frame, CPoint paper, int mode, bool extend, bool multi, bool insideOnly);
    // The selected frame first, then the others of its chain, then the
    // nearest column of the layout.
    void SelectAtPoint(CPoint paper, int mode, bool extend, bool multi, bool insideOnly);
    // Follows the caret into the frame of the chain that shows it.
    void FollowCaret();
    // Puts the caret at the start of the selected frame's text unless it
    // shows in that frame already.
    void PlaceCaretInSelection() override;

    // --- TextEditTool ---
    Story::CLayout* GetEditLayout() override;
    DrawObject* GetEditedObject() const override;
    void SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi) override;
    void ExtendTextSelectionTo(CPoint paper) override;
    bool IsPositionShown(const Story::CLayPos& position) override;
    bool HitTextAt(DrawObject& object, CPoint paper, Story::CStory*& story, size_t& offset) override;
    bool SelectTextUnderPoint(CPoint paper, bool multi) override;
    bool OnDeleteKey() override;
    void OnTextSelectionChanged() override { FollowCaret(); }
    void InvalidateEditedText() override;
    void SetCaretFollowSuppressed(bool on) override { m_followSuppressed = on; }
    void SetSelectAllSuppressed(bool on) override { m_followSuppressed = on; }
    bool IsCaretInTextFrame() const override { return GetSelectedFrame() != nullptr; }
    bool IsHtmlTextStory() const override;
    int GetColourTarget() const override { return m_objectMode ? 0 : 1; }

    // Which column guide of the frame lies under a paper point (only in
    // object mode or with Ctrl): the drag mode, 0 for none.
    int ClassifyColumnGuide(Frame& frame, CPoint paper, uint32_t flags);
    // The column rectangles a guide drag by a frame-unit offset gives, from
    // the rectangles at the press.
    static std::vector<CRect> DraggedColumns(const std::vector<CRect>& start, int mode, int column, double dx, double dy,
                                             const CSize& frameSize, bool rightToLeft);

    // --- Tool ---
    void OnLButtonDown(uint32_t flags, CPoint point) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void OnMouseMove(uint32_t flags, CPoint point) override;
    bool HitTest(CPoint client, uint32_t flags) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    bool GetStatusText(std::wstring& text) override;
    bool GetCursor(int& cursor) override;
    void Activate() override;
    bool SelectEditTool(bool deactivateOld, bool init) override;

    // The frame of the layout's chain that shows a composed position; null when none.
    static Frame* FrameOfPosition(Story::CLayout& layout, const Story::CLayPos& position);

private:
    // The layout when it edits a note placed by the host layout; null otherwise.
    static NoteEditLayout* NoteOf(Story::CLayout* layout, const Story::CLayout& host);
    // The paper point in the frame's own coordinates.
    bool ToFrame(const Frame& frame, CPoint paper, O2DDblPoint& local) const;
    void SwitchToFrame(Frame* frame);
    FrameLayout* GetFrameLayout() const;
    // Applies the guide drag's step; only the last one (final) is an undo step.
    void ApplyGuideDrag(bool final);

    bool m_followSuppressed = false;
    // Made current by the press that selected the frame: its release puts the caret there.
    bool m_placeOnRelease = false;
    CPoint m_activationPoint;
    int m_guideColumn = -1;
    std::vector<CRect> m_guideStart;
};
