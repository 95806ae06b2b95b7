#include "tools/fill/BaseFillTransEditTool.h"

#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/styling/SelectionAttributes.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/text/ArtTextObject.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/story/CEventRouter.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/view/TextSelectionHighlighter.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/fill/FillEditBitmap.h"
#include "tools/fill/FillEditConical.h"
#include "tools/fill/FillEditEllipse.h"
#include "tools/fill/FillEditLinear.h"
#include "tools/select/SelectStatusText.h"
#include "view/KendrelView.h"
#include "view/ViewHints.h"

VT_IMPLEMENT_DYNAMIC(BaseFillTransEditTool, SelectTool)

using namespace OrvelGDI;

namespace {
constexpr uint32_t kFillWhite = 0xFFFFFF;
constexpr uint32_t kFillBlack = 0x000000;
} // namespace

BaseFillTransEditTool::BaseFillTransEditTool(bool transparency) : m_transparency(transparency) {}

BaseFillTransEditTool::~BaseFillTransEditTool()
{
    StopListening();
}

DrawObject* BaseFillTransEditTool::SingleObject() const
{
    const Selection* selection = GetSelection();
    return selection ? selection->GetSingleObject() : nullptr;
}

bool BaseFillTransEditTool::HasTextSelection() const
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsGroupLike())
        return false;
    return SelectionAttributes(selection).HasTextSelection();
}

bool BaseFillTransEditTool::HasArtText() const
{
    const Selection* selection = GetSelection();
    if (!selection)
        return false;
    for (const Selection::Entry& e : selection->GetEntries())
        if (dynamic_cast<ArtTextObject*>(e.object))
            return true;
    return false;
}

bool BaseFillTransEditTool::CanEditSelection(int target) const
{
    const Selection* selection = GetSelection();
    if (selection && !selection->IsEmpty() && selection->GetCount() != 1)
        return false;
    // The fill of art text is its text's colour, which the text tools edit.
    if (!m_transparency && target == 0 && (HasArtText() || HasTextSelection()))
        return false;
    return true;
}

const CFill* BaseFillTransEditTool::GetFillForTarget(int target) const
{
    Selection* selection = GetSelection();
    if (!selection || !CanEditSelection(target))
        return nullptr;
    SelectionAttributes attributes(selection);
    return m_transparency ? attributes.GetTransparency(target) : attributes.GetFill(target);
}

void BaseFillTransEditTool::SetEditorForFill(const CFill* fill)
{
    std::unique_ptr<FillEdit> editor;
    KendrelView* view = GetView();
    if (fill) {
        if (fill->IsKindOf(CFillLinear::GetThisClass()))
            editor = std::make_unique<FillEditLinear>(*fill, view, this);
        else if (fill->IsKindOf(CFillEllipse::GetThisClass()))
            editor = std::make_unique<FillEditEllipse>(*fill, view, this);
        else if (fill->IsKindOf(CFillConical::GetThisClass()))
            editor = std::make_unique<FillEditConical>(*fill, view, this);
        else if (fill->IsKindOf(CFillBitmap::GetThisClass()))
            editor = std::make_unique<FillEditBitmap>(*fill, view, this);
    }
    const bool sameKind = (editor && m_editor && editor->GetRuntimeClass() == m_editor->GetRuntimeClass()) ||
                          (!editor && !m_editor);
    CloseEditor();
    m_editor = std::move(editor);
    InvalidateEditor();
    if (!sameKind)
        RebuildContextBar();
}

void BaseFillTransEditTool::SyncEditor()
{
    const CFill* fill = GetCurrentFill();
    // The editor's own applications come back as hints: its copy is the newer.
    if (!fill || (m_editor && m_editor->IsEditing()))
        return;
    if (m_editor && m_editor->CanEditFill(*fill))
        m_editor->SetFill(*fill);
    else
        SetEditorForFill(fill);
}

void BaseFillTransEditTool::CloseEditor()
{
    if (!m_editor)
        return;
    m_editor->Invalidate();
    m_editor.reset();
    m_dragMode = kModeNone;
}

void BaseFillTransEditTool::InvalidateEditor()
{
    if (m_editor)
        m_editor->Invalidate();
}

void BaseFillTransEditTool::CreateDefaultGradientEditor()
{
    if (m_editor)
        return;
    std::unique_ptr<CFillLinear> gradient =
        m_transparency ? std::make_unique<CTransparencyLinear>() : std::make_unique<CFillLinear>();
    O2DDblPoint start(m_dragStart.x, m_dragStart.y);
    if (DrawObject* object = SingleObject())
        if (TileEngine* engine = GetTileEngine())
            engine->GetViewToObjectTransform(object).ApplyTo(start);
    gradient->SetControls(start, start);
    const CFill* current = GetCurrentFill();
    const auto* solid = dynamic_cast<const CFillSolid*>(current);
    const auto* stops = dynamic_cast<const CFillGradient*>(current);
    gradient->RemoveAll();
    if (solid && !current->IsNone()) {
        const CColour& colour = solid->GetColour();
        const bool white = (colour.GetRGB() & 0xFFFFFF) == kFillWhite;
        gradient->Add(CColourIntPair(colour, 0));
        gradient->Add(CColourIntPair(CRGBColour(white ? kFillBlack : kFillWhite), CColourIntPair::kEnd));
    } else if (stops && stops->GetCount() > 0 && !IsBitmapFill(current)) {
        for (size_t i = 0; i < stops->GetCount(); ++i)
            gradient->Add(stops->GetAt(i));
    } else {
        gradient->Add(CColourIntPair(CRGBColour(kFillWhite), 0));
        gradient->Add(CColourIntPair(CRGBColour(kFillBlack), CColourIntPair::kEnd));
    }
    SetEditorForFill(gradient.get());
}

bool BaseFillTransEditTool::IsGradient(const CFill* fill) const
{
    if (!fill)
        fill = GetCurrentFill();
    return fill && fill->IsKindOf(CFillGradient::GetThisClass()) && !fill->IsKindOf(CFillBitmap::GetThisClass());
}

bool BaseFillTransEditTool::IsBitmapFill(const CFill* fill) const
{
    if (!fill)
        fill = GetCurrentFill();
    return fill && fill->IsKindOf(CFillBitmap::GetThisClass());
}

bool BaseFillTransEditTool::IsTwoStopGradient(const CFill* fill) const
{
    if (!fill)
        fill = GetCurrentFill();
    return IsGradient(fill) && static_cast<const CFillGradient*>(fill)->GetCount() == 2;
}

void BaseFillTransEditTool::RebuildContextBar()
{
    UpdateContextBar(true);
}

void BaseFillTransEditTool::ReturnToPreviousTool()
{
    if (KendrelView* view = GetView())
        view->RestoreTool(true, true);
}

std::wstring BaseFillTransEditTool::DescribeSelection() const
{
    const Selection* selection = GetSelection();
    return selection ? SelectStatusText::Description(*selection, IsWizardMode()) : std::wstring();
}

void BaseFillTransEditTool::OnComposedEvent()
{
    if (!IsDragging())
        SyncEditor();
}

// --- SelectTool ---

void BaseFillTransEditTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    SelectTool::OnUpdate(sender, hint, hintObject);
    if (hint == ViewHint::kSelectionChanged) {
        if (m_editor) {
            m_editor->Invalidate();
            m_editor.reset();
        }
        SyncEditor();
    } else if (hint == ViewHint::kObjectsChanged || hint == ViewHint::kObjectsChangedQuiet) {
        const CFill* fill = GetCurrentFill();
        const int count = IsGradient(fill) ? int(static_cast<const CFillGradient*>(fill)->GetCount()) : 1;
        if (count != m_stopCount) {
            m_stopCount = count;
            RebuildContextBar();
        }
        SyncEditor();
    }
}

bool BaseFillTransEditTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModePan)
        cursor = kCursorHand;
    else if (m_editor)
        cursor = m_dragMode == kModeHandle ? kCursorOverHandle : m_transparency ? kCursorTransEdit : kCursorFillEdit;
    else
        cursor = m_transparency ? kCursorTrans : kCursorFill;
    return true;
}

bool BaseFillTransEditTool::GetStatusText(std::wstring& text)
{
    if (m_editor) {
        text = m_editor->GetStatusText();
        return true;
    }
    text = DescribeSelection() +
           (m_transparency
                ? OCResString::TextOr(3413, L"|Drag| to create a linear transparency. |Click| to change selection.")
                : OCResString::TextOr(3299, L"|Drag| to create a linear fill. |Click| to change selection."));
    return true;
}

bool BaseFillTransEditTool::SelectEditTool(bool deactivateOld, bool init)
{
    return SingleObject() ? false : SelectTool::SelectEditTool(deactivateOld, init);
}

void BaseFillTransEditTool::OnKeyDown(uint32_t key, uint32_t, uint32_t)
{
    // Delete removes a colour stop here, never the selected object.
    if (m_editor)
        m_editor->OnKeyDown(key);
}

void BaseFillTransEditTool::Activate()
{
    SelectTool::Activate();
    // Without a text selection the fill is the object's, not its text's.
    SetGroupSelectMode(!HasTextSelection(), false);
    ToolView::SetSelectionState(GetView(), HasArtText() || HasTextSelection() ? 1 : 0);
    ListenToStoryRoot();
    if (!m_editor)
        if (const CFill* fill = GetCurrentFill())
            SetEditorForFill(fill);
}

void BaseFillTransEditTool::ListenToStoryRoot()
{
    KendrelDoc* document = GetDocument();
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    if (!root || root == m_listenedRoot)
        return;
    StopListening();
    m_listenedRoot = root;
    m_listener = root->GetEventRouter().Connect([this](const Story::CEventRouter::Args& args) {
        if (args.event == Story::CEventRouter::kColumnChanged)
            OnComposedEvent();
    });
}

void BaseFillTransEditTool::StopListening()
{
    KendrelDoc* document = GetDocument();
    // A root the document has since replaced is gone with its listeners.
    if (m_listenedRoot && document && document->GetStoryRoot() == m_listenedRoot)
        m_listenedRoot->GetEventRouter().Disconnect(m_listener);
    m_listenedRoot = nullptr;
    m_listener = 0;
}

void BaseFillTransEditTool::Deactivate()
{
    StopListening();
    CloseEditor();
    SelectTool::Deactivate();
}

void BaseFillTransEditTool::OnShowFeedback()
{
    SyncEditor();
    SelectTool::OnShowFeedback();
}

void BaseFillTransEditTool::DrawTextSelectionHighlight(CRenderContext& rc)
{
    Selection* selection = GetSelection();
    Story::CSelection* text = selection && !selection->IsGroupLike() ? selection->PeekTextSelection() : nullptr;
    if (!text || text->IsEmpty() || !text->GetStory())
        return;
    Story::CStory& story = *text->GetStory();
    for (size_t i = 0; i < story.GetLayoutCount(); ++i)
        if (Story::CLayout* layout = story.GetLayout(i)) {
            TextSelectionHighlighter highlighter(&rc, GetTileEngine(), false, false, false);
            highlighter.VisitSelection(*text, *layout);
        }
}

void BaseFillTransEditTool::DrawFeedbackShapes(CRenderContext& rc, bool erase)
{
    if (!erase)
        DrawTextSelectionHighlight(rc);
    SelectTool::DrawFeedbackShapes(rc, erase);
    if (!m_editor)
        return;
    if (erase) {
        InvalidateEditor();
        return;
    }
    DrawObject* object = SingleObject();
    TileEngine* engine = GetTileEngine();
    if (!object || !engine)
        return;
    rc.PushWorldTransform(engine->GetObjectToViewTransform(object));
    m_editor->Draw(rc);
    rc.PopWorldTransform();
}

bool BaseFillTransEditTool::HitTest(CPoint client, uint32_t)
{
    if (m_editor && SingleObject())
        m_dragMode = m_editor->HitTestForTool(client);
    return m_dragMode != kModeNone;
}

void BaseFillTransEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kModeRightPress) {
        if (m_editor)
            SelectTool::OnButtonDown(flags, point);
        return;
    }
    if (m_dragMode == kModeHandle) {
        if (m_editor)
            BeginDrag(kModeHandle, flags, point);
        return;
    }
    if (WaitForDragStart(250) == IToolWindow::kButtonReleased) {
        SelectAtPoint(flags, m_pressPaper, true);
        return;
    }
    if (SingleObject())
        BeginDrag(kModeCreate, flags, point);
}

int BaseFillTransEditTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode != kModeCreate && m_dragMode != kModeHandle)
        return 0;
    if (!m_editor)
        CreateDefaultGradientEditor();
    return m_editor && SingleObject() ? m_editor->BeginDrag(flags) : 0;
}

void BaseFillTransEditTool::OnDragMove(uint32_t flags)
{
    if ((m_dragMode == kModeCreate || m_dragMode == kModeHandle) && m_editor && SingleObject())
        m_editor->DragMove(flags);
    SelectTool::OnDragMove(flags);
}

int BaseFillTransEditTool::OnDragEnd(uint32_t flags)
{
    if ((m_dragMode == kModeCreate || m_dragMode == kModeHandle) && m_editor)
        m_editor->EndDrag(flags);
    return 0;
}

void BaseFillTransEditTool::AfterDragEnd()
{
    if (m_editor && m_editor->IsEditing())
        m_editor->EndDrag(0);
    SelectTool::AfterDragEnd();
}
