#include "tools/textedit/ArtTextEditTool.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/text/ArtTextObject.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "text/view/TextHitTest.h"
#include "tools/select/SelectEdits.h"
#include "view/KendrelView.h"
#include "view/ViewEvents.h"

VT_IMPLEMENT_DYNCREATE(ArtTextEditTool, TextEditTool)

namespace {

bool HoldsObject(Tree* parent, const DrawObject* object)
{
    for (Tree* t = parent ? parent->GetFirstChild() : nullptr; t; t = t->GetNextSibling())
        if (DrawObject::AsDrawObject(t) == object || HoldsObject(t, object))
            return true;
    return false;
}

// Whether the object is on a page of the document (pointers compared only).
bool IsInDocument(const KendrelDoc& document, const DrawObject* object)
{
    for (int s = 0; s < document.GetSpreadCount(); ++s)
        if (HoldsObject(document.GetSpread(s), object))
            return true;
    return false;
}

} // namespace

ArtTextEditTool::ArtTextEditTool() = default;
ArtTextEditTool::~ArtTextEditTool() = default;

ArtTextObject* ArtTextEditTool::GetSelectedArtText() const
{
    return GetSingleSelectedAs<ArtTextObject>();
}

Story::CLayout* ArtTextEditTool::GetEditLayout()
{
    ArtTextObject* object = GetSelectedArtText();
    return object ? object->GetTextLayout(0) : nullptr;
}

bool ArtTextEditTool::ObjectColumnToView(ArtTextObject& object, O2DLtGeneral& toView) const
{
    const TileEngine* tiles = GetTileEngine();
    auto* spread = DynamicDowncast<Spread>(object.GetSpread());
    if (!tiles || !spread)
        return false;
    // The column is drawn through the object's scale, then its transform.
    toView = O2DLtGeneral(object.GetScale());
    toView.Combine(object.GetTotalTransform());
    toView.Combine(tiles->GetSpreadToViewTransform(spread));
    return true;
}

bool ArtTextEditTool::ColumnToView(Story::CColumn& column, O2DLtGeneral& toView)
{
    ArtTextObject* object = GetSelectedArtText();
    return object && object->GetColumn(0) == &column && ObjectColumnToView(*object, toView);
}

bool ArtTextEditTool::HitTextAt(DrawObject& target, CPoint paper, Story::CStory*& story, size_t& offset)
{
    auto* object = dynamic_cast<ArtTextObject*>(&target);
    O2DLtGeneral toView;
    if (!object || !object->GetColumn(0) || !object->GetStory(0) || !ObjectColumnToView(*object, toView)
        || !toView.IsInvertible())
        return false;
    object->ComposeText();
    O2DDblPoint local{double(paper.x), double(paper.y)};
    toView.GetInverse().ApplyTo(local);
    TextHitTest hit(local, false, nullptr);
    if (!hit.ForceVisitColumn(*object->GetColumn(0), *object->GetStory(0)))
        return false;
    story = hit.GetStory();
    offset = hit.GetResult().GetOffset();
    return true;
}

bool ArtTextEditTool::SelectTextInArtText(ArtTextObject& object, CPoint paper, int mode, bool extend, bool multi,
                                          bool insideOnly)
{
    O2DLtGeneral toView;
    Story::CLayout* layout = object.GetTextLayout(0);
    Story::CColumn* column = object.GetColumn(0);
    if (!layout || !column || !layout->GetStory() || !ObjectColumnToView(object, toView) || !toView.IsInvertible())
        return false;
    object.ComposeText();
    O2DDblPoint local{double(paper.x), double(paper.y)};
    toView.GetInverse().ApplyTo(local);
    TextHitTest hit(local, extend, nullptr);
    hit.SetHitGlyphs(!insideOnly);
    return hit.ForceVisitColumn(*column, *layout->GetStory()) && ApplyTextHit(hit, *layout, mode, extend, multi, insideOnly);
}

bool ArtTextEditTool::ApplyTextHit(const TextHitTest& hit, Story::CLayout& layout, int mode, bool extend, bool multi,
                                   bool insideOnly)
{
    Story::CSelection* current = GetTextSelection(true);
    // A drag extends within the text it began in.
    if (extend && (!current || current->GetStory() != layout.GetStory()))
        return false;
    Story::CSelection* selection = EnsureSelection(&layout);
    if (!selection)
        return false;
    if (insideOnly) {
        const size_t pos = hit.GetResult().GetOffset();
        for (const auto& range : selection->GetRanges())
            if (range.from != range.to && pos >= range.from && pos < range.to)
                return true;
    }
    if (mode == kSelectStory)
        selection->SetRange(0, selection->GetStory()->GetLength());
    else
        TextHitTest::ApplyHitToSelection(hit, *selection, extend, multi, UnitOfMode(mode));
    SetTextEditing(true);
    return true;
}

bool ArtTextEditTool::SelectTextUnderPoint(CPoint paper, bool multi)
{
    ArtTextObject* object = GetSelectedArtText();
    return object && SelectTextInArtText(*object, paper, kSelectCharacter, false, multi, true);
}

bool ArtTextEditTool::OnDeleteKey()
{
    ArtTextObject* object = GetSelectedArtText();
    if (m_deleting || !object || object->HasText())
        return false;
    m_deleting = true;
    DeleteSelectedObjects();
    m_deleting = false;
    return true;
}

void ArtTextEditTool::PlaceCaretInSelection()
{
    ArtTextObject* object = GetSelectedArtText();
    PlaceCaretInLayout(object ? object->GetTextLayout(0) : nullptr);
}

void ArtTextEditTool::PlaceCaretInLayout(Story::CLayout* layout)
{
    if (!layout || !layout->GetStory())
        return;
    Story::CSelection* selection = GetTextSelection(true);
    if (!selection || selection->GetStory() != layout->GetStory())
        SetCaret(layout, 0);
    else
        EnsureSelection(layout);
}

void ArtTextEditTool::InvalidateEditedText()
{
    ArtTextObject* object = GetSelectedArtText();
    KendrelView* view = GetView();
    if (!object || !object->GetTextLayout(0))
        return;
    // Artistic text is as wide as its longest line: laid out again whole
    // (a composition in the old column would wrap the longer text), and
    // redrawn where it was and where it is now.
    if (view)
        view->InvalidateObject(object);
    object->GetTextLayout(0)->Invalidate();
    object->ComposeText();
    object->RecalcBounds();
    if (view)
        view->InvalidateObject(object);
}

void ArtTextEditTool::Activate()
{
    m_deleteIfEmpty = true;
    m_edited = GetSelectedArtText();
    TextEditTool::Activate();
    PlaceCaretInSelection();
    StartTextEditing();
    RestartCaret();
}

void ArtTextEditTool::DeleteIfEmpty()
{
    KendrelDoc* document = GetDocument();
    ArtTextObject* edited = m_edited;
    m_edited = nullptr;
    if (m_deleting || !m_deleteIfEmpty || m_undoRunning || !edited || !document || !IsInDocument(*document, edited)
        || edited->HasText())
        return;
    m_deleting = true;
    Selection only(document);
    only.Add(edited);
    SelectEdits::DeleteSelection(only);
    m_deleting = false;
}

void ArtTextEditTool::Deactivate()
{
    TextEditTool::Deactivate();
    DeleteIfEmpty();
}

bool ArtTextEditTool::SelectEditTool(bool deactivateOld, bool init)
{
    ArtTextObject* before = m_edited;
    const bool switched = TextEditTool::SelectEditTool(deactivateOld, init);
    // Still current with another artistic text selected: the one left goes when empty.
    ArtTextObject* now = GetSelectedArtText();
    if (!switched && now && now != before) {
        m_edited = before;
        DeleteIfEmpty();
        m_edited = now;
        PlaceCaretInSelection();
        StartTextEditing();
        RestartCaret();
    }
    return switched;
}

void ArtTextEditTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    if (hint == KendrelDoc::HINT_UNDO_BEGIN || hint == KendrelDoc::HINT_REDO_BEGIN)
        m_undoRunning = true;
    else if (hint == KendrelDoc::HINT_UNDO_END || hint == KendrelDoc::HINT_REDO_END)
        m_undoRunning = false;
    TextEditTool::OnUpdate(sender, hint, hintObject);
}

DrawObject* ArtTextEditTool::GetEditedObject() const
{
    return GetSelectedArtText();
}

bool ArtTextEditTool::TakesTextHover(DrawObject& object) const
{
    return object.HasText();
}

void ArtTextEditTool::SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi)
{
    if (ArtTextObject* object = GetSelectedArtText())
        SelectTextInArtText(*object, paper, mode, extend, multi, false);
}

void ArtTextEditTool::ExtendTextSelectionTo(CPoint paper)
{
    if (ArtTextObject* object = GetSelectedArtText())
        SelectTextInArtText(*object, paper, GetSelectMode(), true, false, false);
}
