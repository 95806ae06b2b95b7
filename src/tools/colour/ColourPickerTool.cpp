#include "tools/colour/ColourPickerTool.h"

#include "document/core/KendrelDoc.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/colour/ColourSampler.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(ColourPickerTool, MouseTool)

ColourPickerTool::ColourPickerTool() = default;
ColourPickerTool::~ColourPickerTool() = default;

bool ColourPickerTool::GetCursor(int& cursor)
{
    cursor = kCursorPicker;
    return true;
}

bool ColourPickerTool::GetStatusText(std::wstring& text)
{
    text = L"|Drag| to pick a colour. |Arrow keys| for fine adjustments";
    return true;
}

bool ColourPickerTool::GetPickedColour(uint32_t& colour) const
{
    if (!m_picked)
        return false;
    colour = uint32_t(m_picked->GetRGB());
    return true;
}

void ColourPickerTool::Begin()
{
    m_picking = true;
    m_picked.reset();
}

void ColourPickerTool::End()
{
    m_picking = false;
    Window().HideMagnifier();
}

ColourPickerTool* ColourPickerTool::Start(KendrelView& view)
{
    Tool* current = view.GetTool();
    if (auto* picker = dynamic_cast<ColourPickerTool*>(current))
        return picker;
    // The current tool stays active underneath and takes over after the pick.
    view.SetToolByClass(GetThisClass(), false, true);
    auto* picker = dynamic_cast<ColourPickerTool*>(view.GetTool());
    if (picker)
        picker->SetToolToReturnTo(current);
    return picker;
}

void ColourPickerTool::PickAt(CPoint client)
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    m_pickPoint = client;
    m_picked.reset();
    const CSize size = ToolView::GetClientSize(view);
    uint32_t colour = 0;
    if (engine && client.x >= 0 && client.y >= 0 && client.x < size.cx && client.y < size.cy) {
        // Over the page: the colour the document draws there, without the tools' feedback.
        colour = ColourSampler::Sample(*engine, view->GetPaperToClient(), client, ColourSampler::PageBackground(nullptr));
    } else if (!Window().ReadScreenPixel(client, colour)) {
        Window().HideMagnifier();
        return;
    }
    if (m_picking)
        Window().ShowMagnifier(client);
    m_picked = std::make_unique<OrvelGDI::CRGBColour>(colour);
    if (KendrelDoc* document = GetDocument())
        document->OnHint(kHintColourUnderPointer, m_picked.get());
}

void ColourPickerTool::ReturnToPreviousTool()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    if (m_returnTo && m_returnTo != this)
        view->SetToolByClass(m_returnTo->GetRuntimeClass(), true, false);
    else
        ToolView::SelectDefaultTool(view);
}

void ColourPickerTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kModeRightPress) {
        m_dragMode = kModeNone;
        CancelEdit();
        return;
    }
    BeginDrag(kModePick, flags, point);
    if (WaitForDragStart(250) == 514) {
        // A click: the pick of a drag that never moved.
        EndDrag(flags, point);
        m_dragMode = kModeNone;
    }
}

int ColourPickerTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode != kModePick)
        return MouseTool::OnDragStart(flags);
    Begin();
    PickAt(ToolView::PaperToClient(GetView(), m_dragPoint));
    return 0;
}

void ColourPickerTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode != kModePick) {
        MouseTool::OnDragMove(flags);
        return;
    }
    PickAt(ToolView::PaperToClient(GetView(), m_dragPoint));
}

int ColourPickerTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode != kModePick)
        return MouseTool::OnDragEnd(flags);
    PickAt(ToolView::PaperToClient(GetView(), m_dragPoint));
    if (m_picked)
        if (KendrelDoc* document = GetDocument())
            document->OnHint(kHintColourChosen, m_picked.get());
    ReturnToPreviousTool();
    return 0;
}

void ColourPickerTool::AfterDragEnd()
{
    if (m_dragMode == kModePick)
        End();
}

void ColourPickerTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (!m_picking)
        return;
    const int n = int(repeat ? repeat : 1);
    CPoint offset;
    switch (key) {
    case kVkLeft: offset = {-n, 0}; break;
    case kVkRight: offset = {n, 0}; break;
    case kVkUp: offset = {0, -n}; break;
    case kVkDown: offset = {0, n}; break;
    default: return;
    }
    PickAt(m_pickPoint + offset);
}

void ColourPickerTool::CancelEdit()
{
    if (m_dragging)
        AbortDrag();
    End();
    m_dragMode = kModeNone;
    ReturnToPreviousTool();
    UpdateCursor();
}
