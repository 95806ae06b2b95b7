#include "tools/link/FrameConnectTool.h"

#include "commands/CmdTransaction.h"
#include "commands/text/FrameConnectionCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/text/Frame.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertStory.h"
#include "platform/story/CColumn.h"
#include "platform/story/CStory.h"
#include "text/commands/TextEngineCmd.h"
#include "tools/SnapContext.h"
#include "tools/ToolView.h"
#include "tools/create/FrameTool.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(FrameConnectTool, SelectTool)

FrameConnectTool::FrameConnectTool() = default;
FrameConnectTool::~FrameConnectTool() = default;

Frame* FrameConnectTool::GetSourceFrame() const
{
    return m_source ? dynamic_cast<Frame*>(m_source->GetSingleObject()) : nullptr;
}

void FrameConnectTool::Activate()
{
    if (!m_source) {
        Selection* selection = GetSelection();
        m_source = std::make_unique<Selection>(selection ? *selection : Selection(GetDocument()));
    }
    SelectTool::Activate();
}

void FrameConnectTool::Deactivate()
{
    m_source.reset();
    m_hoverTarget = nullptr;
    m_lastHighlighted = nullptr;
    SelectTool::Deactivate();
}

bool FrameConnectTool::IsIdle()
{
    return m_dragMode == kModeNone || (m_dragMode >= kLinkEmptyFrame && m_dragMode <= kAlreadyNextFrame);
}

bool FrameConnectTool::HitTest(CPoint client, uint32_t)
{
    // Guides show their hover line but cannot be picked up here.
    m_dragMode = kModeNone;
    HitTestGuides(client);
    m_dragMode = kModeNone;
    m_hoverTarget = nullptr;
    std::vector<DrawObject*> hits;
    if (TileEngine* engine = GetTileEngine(); engine && engine->HitTestPoint(hits, ToPaper(client)))
        for (DrawObject* object : hits)
            if ((m_hoverTarget = dynamic_cast<Frame*>(object)))
                break;
    Frame* source = GetSourceFrame();
    if (!m_hoverTarget)
        m_dragMode = kLinkNewFrame;
    else if (!source || m_hoverTarget->IsHtml())
        // Without a source frame there is no flow to continue.
        m_dragMode = kLinkNotPossible;
    else if (m_hoverTarget == source)
        m_dragMode = source->GetChainLength() > 1 ? kBreakFrameLink : kLinkNotPossible;
    else if (m_hoverTarget == source->GetNextFrame())
        m_dragMode = kAlreadyNextFrame;
    else if (m_hoverTarget->GetFrameLayout() && m_hoverTarget->GetFrameLayout() == source->GetFrameLayout())
        // Already in the source's own flow: it is no other story to link.
        m_dragMode = kLinkNotPossible;
    else if (m_hoverTarget->GetChainLength() > 1)
        m_dragMode = kLinkFrameOfOtherStory;
    else if (m_hoverTarget->HasText())
        m_dragMode = kLinkFrameMergeText;
    else
        m_dragMode = kLinkEmptyFrame;
    if (m_dragMode == kLinkNewFrame && (!source || source->IsHtml()))
        m_dragMode = kLinkNotPossible;
    return m_hoverTarget != nullptr;
}

bool FrameConnectTool::GetCursor(int& cursor)
{
    switch (m_dragMode) {
    case kLinkEmptyFrame:
    case kLinkFrameOfOtherStory:
        cursor = kCursorLink;
        break;
    case kLinkFrameMergeText:
        cursor = kCursorMerge;
        break;
    case kLinkNewFrame:
        cursor = kCursorNewFrame;
        break;
    case kBreakFrameLink:
        cursor = kCursorBreak;
        break;
    default:
        cursor = kCursorNoLink;
    }
    return true;
}

bool FrameConnectTool::GetStatusText(std::wstring& text)
{
    struct Status {
        int mode;
        unsigned id;
        const wchar_t* text;
    };
    static const wchar_t* const kOnAnother =
        L"Linking frame:: |Click| on another frame to link to it. |Click-drag| on the page to create a new frame.";
    static const Status kStatus[] = {
        {kAlreadyNextFrame, 3312, L"Linking Frame:: This frame is already the next in sequence."},
        {kBreakFrameLink, 3313, L"Linking frame:: |Click| to break this frame's link."},
        {kLinkFrameOfOtherStory, 3314,
         L"Linking frame:: |Click| to link to this frame, unlinking it from its current story."},
        {kLinkNewFrame, 3315, kOnAnother},
        {kLinkNotPossible, 3315, kOnAnother},
        {kLinkFrameMergeText, 3316, L"Linking frame:: |Click| to link to this frame, merging the text."},
        {kLinkEmptyFrame, 3317, L"Linking frame:: |Click| to link to this empty frame."},
    };
    for (const Status& s : kStatus)
        if (s.mode == m_dragMode) {
            text = OCResString::TextOr(s.id, s.text);
            return true;
        }
    return SelectTool::GetStatusText(text);
}

void FrameConnectTool::SnapPoint(CPoint& point)
{
    KendrelView* view = GetView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine)
        return;
    SnapContext context(view);
    context.SetTool(this).SetSelection(nullptr).SetSpread(engine->GetSpreadAtPoint(point));
    SnapContext::Distances distances;
    context.SnapPoint(distances, point);
}

void FrameConnectTool::UpdateHover(uint32_t flags, CPoint point)
{
    SelectTool::UpdateHover(flags, point);
    DrawFeedback();
    CPoint paper = ToPaper(point);
    SnapPoint(paper);
    UpdateDynamicGuides(paper);
    DrawFeedback();
}

void FrameConnectTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    TileEngine* engine = GetTileEngine();
    if (!erase && engine && m_hoverTarget) {
        O2DLtGeneral toView = m_hoverTarget->GetTotalTransform();
        toView.Combine(engine->GetSpreadToViewTransform(dynamic_cast<Spread*>(m_hoverTarget->GetSpread())));
        rc.PushWorldTransform(toView);
        m_hoverTarget->DrawBackground(rc);
        rc.PopWorldTransform();
    }
    if (!erase && m_lastHighlighted != m_hoverTarget) {
        // The frame highlighted before is drawn plain again.
        if (m_lastHighlighted)
            if (KendrelDoc* document = GetDocument())
                document->OnHint(8, m_lastHighlighted);
        m_lastHighlighted = m_hoverTarget;
    }
    SelectTool::DrawFeedbackShapes(rc, erase);
}

void FrameConnectTool::OnButtonDown(uint32_t flags, CPoint point)
{
    switch (m_dragMode) {
    case kLinkEmptyFrame:
    case kLinkFrameOfOtherStory:
    case kLinkFrameMergeText:
        LinkToFrame(m_hoverTarget);
        break;
    case kLinkNewFrame:
        if (KendrelView* view = GetView(); view && GetSourceFrame()) {
            Frame* source = GetSourceFrame();
            // The frame tool takes the press and its drag; the frame it
            // makes continues the source's flow.
            view->SetToolByClass(FrameTool::GetThisClass(), true, true);
            if (auto* frameTool = dynamic_cast<FrameTool*>(ToolView::GetCurrentTool(view)))
                frameTool->PressWithLink(source, flags, point);
        }
        break;
    case kBreakFrameLink:
        BreakLink(m_hoverTarget);
        break;
    default:
        break;
    }
    Finish();
}

void FrameConnectTool::LinkToFrame(Frame* target)
{
    Frame* source = GetSourceFrame();
    KendrelDoc* document = GetDocument();
    if (!source || !target || !document)
        return;
    CmdTransaction transaction;
    transaction.Open(document, L"Connect Frame");
    Story::CStory* from = target->GetStory(0);
    Story::CStory* into = source->GetStory(0);
    if (from && into && from != into && from->GetLength() > 0 && target->GetChainLength() <= 1) {
        size_t at = 0;
        if (into->GetLength() > 0) {
            // After the text the source frame shows.
            source->ComposeText();
            Story::CColumn* last = source->GetLastColumn();
            at = std::min(last ? last->GetEnd() : into->GetLength(), into->GetLength());
        }
        const size_t length = from->GetLength();
        Kernel::CPtr<Story::CSelection> intoSelection(new Story::CSelection(into));
        transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(
                              new Story::CCmdInsertStory(into, intoSelection.get(), at, from->Copy(0, length))))),
                          nullptr);
        Kernel::CPtr<Story::CSelection> fromSelection(new Story::CSelection(from));
        transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(
                              new Story::CCmdDeleteText(from, fromSelection.get(), 0, length)))),
                          nullptr);
    }
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(target, true)), *m_source);
    transaction.Close();
}

void FrameConnectTool::BreakLink(Frame* target)
{
    if (m_source && target)
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(target, false)), *m_source, true);
}

void FrameConnectTool::Finish()
{
    m_source.reset();
    m_hoverTarget = nullptr;
    KendrelView* view = GetView();
    if (view && ToolView::GetCurrentTool(view) == this)
        ToolView::SelectDefaultTool(view);
}

void FrameConnectTool::CancelEdit()
{
    m_dragMode = kLinkNotPossible;
    Finish();
}
