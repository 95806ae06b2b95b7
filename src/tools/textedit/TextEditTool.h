#pragma once
// The tool that edits the text of one layout in place: where a click puts
// the caret and how a drag, a double, triple or fourth click selects; every
// key and character handed to the text engine's key controller, whose
// command runs as an undo step of the document; the blinking caret and the
// highlight of the selected text, both drawn by the tool; Escape dropping
// the highlighted range and then selecting the object itself. The derived
// tools say which layout, how a point finds text and where the caret shows.
#include "tools/textedit/BaseTextTool.h"
#include "tools/textedit/TextDrag.h"

#include "document/Selection.h"

#include "platform/geometry/O2DDblPoint.h"
#include "platform/story/CLayPos.h"

#include <array>
#include <memory>

class AutoCorrector;

class TextEditTool : public BaseTextTool {
    VT_DECLARE_DYNAMIC(TextEditTool)
public:
    // Drag modes of the text tools (the selection tool's stay below).
    enum : int {
        kOverSelectedText = 32,
        kOverSelectedObject = 33,
        kOverText = 34,
        kOverField = 35,
        kOverSpecial = 36,
        kColumnSelect = 37,
    };
    // The engine's select modes while a button is down.
    enum : int { kSelectCharacter = 0, kSelectField = 1, kSelectWord = 2, kSelectParagraph = 4, kSelectStory = 5,
                 kSelectNone = 6 };
    static constexpr uint32_t kBlinkTimer = 1;
    static constexpr uint32_t kBlinkMilliseconds = 500;
    static constexpr int kCursorText = 23030;

    TextEditTool();
    ~TextEditTool() override;

    bool IsTextEditing() const { return !m_objectMode && m_textEditing; }
    void SetTextEditing(bool on) { m_textEditing = on; }
    // Starts editing when there is a layout to edit.
    void StartTextEditing();
    int GetSelectMode() const { return m_selectMode; }
    bool IsCaretShown() const { return m_caretShown; }
    // Object mode: the selection shows the object, not its text. Entering it
    // drops the text highlight; leaving it puts the caret back.
    virtual void SetObjectMode(bool on, bool redraw);

    // The caret's two ends (top, bottom) in view coordinates for a story
    // offset of the edited layout; false when it is not shown (overflow).
    virtual bool GetCaretEnds(size_t offset, std::array<O2DDblPoint, 2>& ends);
    // The object whose text the tool edits; null when none.
    virtual DrawObject* GetEditedObject() const = 0;
    // Whether a point over the object may find its text.
    virtual bool TakesTextHover(DrawObject&) const { return true; }
    // Selects at the press point of a text drag, and extends to a point.
    virtual void SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi) = 0;
    virtual void ExtendTextSelectionTo(CPoint paper) = 0;
    // The transform from a column of the edited text to the view; false
    // when no shown object holds it. Frames here.
    virtual bool ColumnToView(Story::CColumn& column, O2DLtGeneral& toView);
    // The story position under a paper point of the object; false when its text has none there.
    virtual bool HitTextAt(DrawObject& object, CPoint paper, Story::CStory*& story, size_t& offset) { return false; }
    // Scrolls the view so that the caret at the offset shows: on each axis
    // where it lies outside the view, the caret comes to the middle. False
    // when the caret is not shown.
    bool ScrollCaretIntoView(size_t offset);
    // Whether a layout position shows in what this tool edits.
    virtual bool IsPositionShown(const Story::CLayPos& position);
    // The derived tools hit their text and move the caret there unless the
    // point is inside the selection; false here.
    virtual bool SelectTextUnderPoint(CPoint paper, bool multi) { return false; }
    // Answers true when the tool took the Delete key.
    virtual bool OnDeleteKey() = 0;
    virtual void OnTextTyped() {}
    // After the caret or the text moved.
    virtual void OnTextSelectionChanged() {}
    // Paints the selected text of the layout; hasFocus false paints the
    // faint outlined form. Through ColumnToView here.
    virtual void DrawTextHighlight(OrvelGDI::CRenderContext& rc, Story::CSelection& selection, Story::CLayout& layout,
                                   bool hasFocus);
    // Redraws the objects that show the edited text; nothing here.
    virtual void InvalidateEditedText() {}
    // Gives a newly selected object's text the caret; nothing here.
    virtual void PlaceCaretInSelection() {}

    // --- Tool ---
    void Activate() override;
    void Deactivate() override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnChar(uint32_t code, uint32_t repeat, uint32_t flags) override;
    void OnTimer(uint32_t id) override;
    void CancelEdit() override;
    void OnKillFocus() override;
    void OnSetFocus() override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;

    // --- Mouse ---
    bool HitTest(CPoint client, uint32_t flags) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int GetMaxClickCount() override { return 4; }
    void OnButtonDown(uint32_t flags, CPoint point) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    void OnMultiClick(uint32_t flags, CPoint paper, int count) override;
    int OnDragEnd(uint32_t flags) override;

protected:
    // The single selected object when it is of the class.
    template <class T>
    T* GetSingleSelectedAs() const
    {
        const Selection* selection = GetSelection();
        return selection ? dynamic_cast<T*>(selection->GetSingleObject()) : nullptr;
    }
    // The unit a select mode selects by.
    static Story::CSelection::Unit UnitOfMode(int mode);
    void OnTextCommandDone() override;
    // Turns the hover mode over the object into a text mode when the point
    // lies over its text (32 over selected text, 34 elsewhere).
    void ClassifyHover(DrawObject& object, CPoint paper);
    // Begins a text press at the paper point: drag mode 34 (37 with Alt).
    void BeginTextPress(uint32_t flags, CPoint paper);
    // Shows the caret at once and starts its blinking over.
    void RestartCaret();
    // The top ruler shows the indents and tab stops of the caret's paragraph
    // while text is edited; nothing otherwise.
    void UpdateTextRulerMarks();
    void SetSelectMode(int mode) { m_selectMode = mode; }
    bool IsShift(uint32_t flags) const;
    bool IsControl(uint32_t flags) const;

private:
    // Dragging selected text: the drop position under the paper point
    // follows the pointer; the drop pastes there as one undo step.
    void StartTextDrag();
    void TrackDropCaret(CPoint paper);
    void DropText(uint32_t flags);
    bool GetDropCaretEnds(std::array<O2DDblPoint, 2>& ends);
    void ClearDrop();

    // The text selection, made for the edited object when there is none yet.
    Story::CSelection* GetEditSelection();
    bool RunKey(uint32_t key, uint32_t flags);

    // Corrections as text is typed; made when editing first starts.
    std::unique_ptr<AutoCorrector> m_autoCorrect;
    bool m_textEditing = false;
    int m_selectMode = kSelectNone;
    bool m_caretShown = false;
    bool m_caretSuppressed = false;
    bool m_hasFocus = true;
    // What the field under the pointer shows, for the status line.
    std::wstring m_hoverDescription;
    CPoint m_textPress;
    TextDrag m_textDrag;
    // Where dragged text would land: the object (compared only, never
    // reached unless found under the pointer again), its story and offset.
    DrawObject* m_dropObject = nullptr;
    Kernel::CPtr<Story::CStory> m_dropStory;
    size_t m_dropOffset = 0;
};
