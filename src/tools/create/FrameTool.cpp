#include "tools/create/FrameTool.h"


#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "tools/create/JoinFlowCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/common/OCResString.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(FrameTool, RectTool)

FrameTool::FrameTool() = default;
FrameTool::~FrameTool() = default;

bool FrameTool::GetCursor(int& cursor)
{
    cursor = m_dragMode == kModePan ? kCursorHand : kCursorFrame;
    return true;
}

bool FrameTool::GetStatusText(std::wstring& text)
{
    if (m_dragging)
        return RectTool::GetStatusText(text);
    text = OCResString::TextOr(kCmdStandardFrame, L"|Click| or |Click-Drag| to create a text frame. \r|Shift-Click| "
                                                  L"to place multiple frames.\nStandard Text Frame");
    Selection* selection = GetSelection();
    auto* single = selection ? dynamic_cast<Frame*>(selection->GetSingleObject()) : nullptr;
    if (single && !single->IsHtml())
        text += OCResString::TextOr(3301, L" |Alt| link to last frame");
    return true;
}

void FrameTool::AddContextBarControls()
{
    UpdateContextBarControl(kCmdCancelPlacement);
}

void FrameTool::Activate()
{
    RectTool::Activate();
    m_linkFrom = nullptr;
    m_prototype = std::make_unique<Frame>();
    m_prototype->SetHtmlFrame(m_textKind == 1);
    if (KendrelDoc* document = GetDocument())
        m_prototype->ApplyDefaultAttributes(document->GetDocSettings());
}

void FrameTool::SetTextKind(int kind)
{
    m_textKind = kind;
    if (!m_prototype)
        return;
    m_prototype->SetHtmlFrame(kind == 1);
    if (KendrelDoc* document = GetDocument())
        m_prototype->ApplyDefaultAttributes(document->GetDocSettings());
}

void FrameTool::PressWithLink(Frame* from, uint32_t flags, CPoint point)
{
    m_linkFrom = from;
    OnLButtonDown(flags, point);
}

int FrameTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode != kModeRectangle)
        return RectTool::OnDragEnd(flags);
    const CRect rect = GetDragRectInSpread(true);
    if (Spread* spread = GetDragSpread()) {
        const bool link = !m_linkFrom && Window().IsKeyDown(kVkAlt);
        const bool repeat = (flags & kMkShift) != 0;
        CreateFrame(spread, rect, link);
        if (!repeat)
            ToolView::SelectDefaultTool(GetView());
    }
    RectTool::OnDragEnd(flags);
    m_linkFrom = nullptr;
    return 0;
}

FrameLayout* FrameTool::SelectedFlow(Selection* selection)
{
    auto* single = selection ? dynamic_cast<Frame*>(selection->GetSingleObject()) : nullptr;
    return single ? single->GetFrameLayout() : nullptr;
}

Frame* FrameTool::Insert(KendrelView& view, std::unique_ptr<Frame> frame, Spread* spread, FrameLayout* join,
                         const wchar_t* description, const std::function<void(Frame&)>& inside)
{
    KendrelDoc* document = view.GetDocument();
    // The new frame's story goes into the document's root before the frame
    // joins the document.
    StoryRootScope scope(document->GetStoryRoot());
    if (!join)
        frame->GetOrCreateLayout();
    Frame* made = frame.get();
    CmdTransaction transaction;
    transaction.Open(document, description);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(frame.release(), view.GetCurrentLayer(spread))));
    if (join)
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new JoinFlowCmd(made, join)));
    view.SelectObject(made, true);
    if (inside)
        inside(*made);
    transaction.Close();
    return made;
}

Frame* FrameTool::CreateFrame(Spread* spread, CRect rect, bool link)
{
    KendrelDoc* document = GetDocument();
    KendrelView* view = GetView();
    if (!document || !view || !spread)
        return nullptr;
    std::unique_ptr<Frame> frame = m_linkFrom ? m_linkFrom->DuplicateWithoutStory() : std::make_unique<Frame>();
    // A handed-over frame's flow, or with Alt the one selected frame's.
    FrameLayout* join = m_linkFrom ? m_linkFrom->GetFrameLayout() : link ? SelectedFlow(GetSelection()) : nullptr;
    if (IsDragRectEmpty()) {
        CSize size = frame->GetNaturalSize();
        if (m_linkFrom) {
            const CRect from = m_linkFrom->GetSpreadBounds();
            size = CSize(from.Width(), from.Height());
        }
        rect = CRect(CPoint(rect.left, rect.top), size);
    }
    frame->SetHtmlFrame(m_textKind == 1);
    if (!m_linkFrom)
        frame->ApplyDefaultAttributes(document->GetDocSettings(), rect);
    frame->InitialiseInRect(rect);
    if (!m_linkFrom)
        frame->ApplyDefaultAttributes(document->GetDocSettings());
    return Insert(*view, std::move(frame), spread, join,
                  OCResString::TextOr(kStringInsertFrame, L"Insert Text Frame").c_str());
}
