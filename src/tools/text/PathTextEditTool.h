#pragma once
// The text edit tool of text along a path: artistic text whose every
// sub-curve carries a story of its own. One sub-curve is current: typing
// goes into its text, Tab moves to the next sub-curve (Shift+Tab back), and
// a click finds the glyph nearest to it along the curves. The caret stands
// across the line where the text bends with the path. The path itself is
// edited in place by the node editor: a press on a node or a segment leaves
// the text and edits the path, a press on the text goes back to typing.
// The current text's start and end markers and its vertical-offset handle
// are dragged along the path (or off it); each drag is one undo step and
// Escape puts the text back where it was.
#include "tools/curve/PolyCurveEditor.h"
#include "tools/text/PathTextMarkers.h"
#include "tools/textedit/ArtTextEditTool.h"

#include <optional>

class PathTextCurve;
class PathTextObject;

class PathTextEditTool : public ArtTextEditTool, public PolyCurveEditor {
    VT_DECLARE_DYNCREATE(PathTextEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    // Drag modes: over a sub-curve without text, where a click starts its
    // text; over the path with the node editor engaged; dragging with it.
    enum : int {
        kModeStartMarker = PathTextMarkers::kStartMarker,
        kModeEndMarker = PathTextMarkers::kEndMarker,
        kModeOffsetHandle = PathTextMarkers::kOffsetHandle,
        kModeEnterText = 42,
        kModePathEdit = 43,
        kModePathDrag = 44,
    };
    enum : int { kCursorEndMarker = 23042, kCursorStartMarker = 23043, kCursorOffsetHandle = 23044 };

    PathTextEditTool();
    ~PathTextEditTool() override;

    PathTextObject* GetSelectedPathText() const;
    // The sub-curve whose text is edited; -1 for none.
    int GetCurrentCurve() const { return m_currentCurve; }
    // Makes the sub-curve current; with moveCaret the caret goes to the
    // start of its text (when it has one).
    void SelectCurve(int index, bool moveCaret);
    // Typing into the current text, or editing the path's nodes.
    void StartTextEditingMode();
    void StopTextEditingMode();
    // The current text's handles in the view; none without a current text.
    std::optional<PathTextMarkers> GetCurrentMarkers() const;

    // --- PolyCurveEditor ---
    using ArtTextEditTool::GetEditedObject;
    DrawObject* GetEditedObject() override { return SingleSelectedObject(); }
    void GetStatusPrefix(std::wstring& text) override { SelectionStatusPrefix(text); }
    bool GetCurve(O2DPolyCurve& curve) override;
    bool HandleSplit(const O2DPolyCurve&) override { return false; }
    // Each edit of the path is one undoable step that keeps the texts on
    // their sub-curves.
    void CommitCurve(int reason, const O2DPolyCurve& curve) override;

    // --- TextEditTool ---
    Story::CLayout* GetEditLayout() override;
    bool GetCaretEnds(size_t offset, std::array<O2DDblPoint, 2>& ends) override;
    bool ColumnToView(Story::CColumn& column, O2DLtGeneral& toView) override;
    // Each selected glyph's box turned with the path where the glyph stands.
    void DrawTextHighlight(OrvelGDI::CRenderContext& rc, Story::CSelection& selection, Story::CLayout& layout,
                           bool hasFocus) override;
    bool HitTextAt(DrawObject& object, CPoint paper, Story::CStory*& story, size_t& offset) override;
    void SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi) override;
    void ExtendTextSelectionTo(CPoint paper) override;
    bool SelectTextUnderPoint(CPoint paper, bool multi) override;
    void PlaceCaretInSelection() override;
    void InvalidateEditedText() override;

    // --- Tool ---
    void Activate() override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnChar(uint32_t code, uint32_t repeat, uint32_t flags) override;
    // The text's controls while typing, the node commands while editing the path.
    void AddContextBarControls() override;
    bool OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo = nullptr) override;
    bool HitTest(CPoint client, uint32_t flags) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    // A handle drag cut short puts the text back.
    void AfterDragEnd() override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    void CancelEdit() override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void SnapStartPoint(CPoint& point) override;
    void SnapDragPoint(CPoint& point) override;

    void OnNodeCommand(uint32_t id);
    void OnUpdateNodeCommand(CCmdUI* ui);

private:
    // The current sub-curve's text frame; null when it has none.
    PathTextCurve* GetCurrentCurveText() const;
    // The text frame of the object whose layout it is; null when none.
    static PathTextCurve* CurveOfLayout(const PathTextObject& object, const Story::CLayout* layout);
    // The object's own coordinates to the view.
    bool ObjectToView(PathTextObject& object, O2DLtGeneral& toView) const;
    // A paper point in the object's own coordinates.
    bool PaperToObject(PathTextObject& object, CPoint paper, O2DDblPoint& local) const;
    // Selects at a paper point among the object's curves (the current one
    // only when extending); with insideOnly a point inside the selection
    // changes nothing.
    bool SelectTextInPath(CPoint paper, int mode, bool extend, bool multi, bool insideOnly);
    // Whether Tab moves between sub-curves (two or more, Ctrl not held).
    bool TabSwitchesCurve(uint32_t flags) const;

    bool IsPathMode() const { return m_dragMode == kModePathEdit || m_dragMode == kModePathDrag; }
    // The start of an empty text goes where the path was clicked.
    void SetStartAtPoint(int index, CPoint paper);

    bool IsHandleMode() const { return m_dragMode >= kModeStartMarker && m_dragMode <= kModeOffsetHandle; }
    // --- The handle drags ---
    // Hit-tests the current text's handles at a client point (the offset
    // handle alone, or the markers too); sets the mode when one is hit.
    bool HitHandle(CPoint client, bool markers);
    void StartHandleDrag();
    void MoveHandleTo(CPoint paper);
    // The dragged value recorded as one step from the value it had.
    void CommitHandleDrag();
    void RestoreHandleValues();
    void DrawMarkers(OrvelGDI::CRenderContext& rc);
    // View units in one device pixel.
    double ViewPixel() const;

    int m_currentCurve = 0;
    int m_hoverCurve = 0;
    double m_savedStart = 0;
    double m_savedEnd = 1;
    double m_savedOffset = 0;
    bool m_valuesSaved = false;
};
