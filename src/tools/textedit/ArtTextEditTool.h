#pragma once
// The text edit tool of artistic text: one story in one column, drawn
// through the object's own scale. Clicks and drags select in that column;
// Delete in an object without text deletes it, and an object left without
// text when the tool goes is deleted (not while an undo or redo runs).
#include "tools/textedit/TextEditTool.h"

class ArtTextObject;
class TextHitTest;

class ArtTextEditTool : public TextEditTool {
    VT_DECLARE_DYNCREATE(ArtTextEditTool)
public:
    ArtTextEditTool();
    ~ArtTextEditTool() override;

    // The single selected object when it is artistic text.
    ArtTextObject* GetSelectedArtText() const;
    // Selects text at a paper point of the object's column; with insideOnly
    // a point inside the selection changes nothing.
    bool SelectTextInArtText(ArtTextObject& object, CPoint paper, int mode, bool extend, bool multi, bool insideOnly);

    // --- TextEditTool ---
    Story::CLayout* GetEditLayout() override;
    DrawObject* GetEditedObject() const override;
    bool TakesTextHover(DrawObject& object) const override;
    void SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi) override;
    void ExtendTextSelectionTo(CPoint paper) override;
    bool ColumnToView(Story::CColumn& column, O2DLtGeneral& toView) override;
    bool HitTextAt(DrawObject& object, CPoint paper, Story::CStory*& story, size_t& offset) override;
    bool SelectTextUnderPoint(CPoint paper, bool multi) override;
    bool OnDeleteKey() override;
    void PlaceCaretInSelection() override;
    bool IsCaretInTextFrame() const override { return false; }
    void InvalidateEditedText() override;

    // --- Tool ---
    void Activate() override;
    void Deactivate() override;
    bool SelectEditTool(bool deactivateOld, bool init) override;
    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;

protected:
    // Applies a hit in the layout to the text selection (see SelectTextInArtText).
    bool ApplyTextHit(const TextHitTest& hit, Story::CLayout& layout, int mode, bool extend, bool multi, bool insideOnly);
    // The caret goes to the layout's start unless the text selection is in its story already.
    void PlaceCaretInLayout(Story::CLayout* layout);

private:
    // The column's transform to the view of the object.
    bool ObjectColumnToView(ArtTextObject& object, O2DLtGeneral& toView) const;
    // Deletes the object edited last when it is still in the document and holds no text.
    void DeleteIfEmpty();

    ArtTextObject* m_edited = nullptr;  // compared only, never reached unless found in the document
    bool m_deleteIfEmpty = true;
    bool m_deleting = false;
    bool m_undoRunning = false;
};
