#include "tools/picture/TransparentColourPickerTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/Selection.h"
#include "objects/PictureObject.h"
#include "objects/TreeConnection.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "tools/ToolView.h"
#include "tools/colour/ColourSampler.h"
#include "tools/picture/ImageSelectTool.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(TransparentColourPickerTool, MouseTool)

bool TransparentColourPickerTool::GetCursor(int& cursor)
{
    cursor = kCursorPicker;
    return true;
}

void TransparentColourPickerTool::Pick(CPoint client)
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    const CSize size = ToolView::GetClientSize(view);
    m_picked.reset();
    if (engine && client.x >= 0 && client.y >= 0 && client.x < size.cx && client.y < size.cy)
        m_picked = ColourSampler::Sample(*engine, view->GetPaperToClient(), client, ColourSampler::PageBackground(nullptr));
}

void TransparentColourPickerTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode != kModeRightPress)
        BeginDrag(kModePick, flags, point);
}

int TransparentColourPickerTool::OnDragStart(uint32_t)
{
    m_dragMode = kModePick;
    Pick(ToolView::PaperToClient(GetView(), m_dragPoint));
    return 0;
}

void TransparentColourPickerTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode == kModePick)
        Pick(ToolView::PaperToClient(GetView(), m_dragPoint));
    else
        MouseTool::OnDragMove(flags);
}

bool TransparentColourPickerTool::ApplyTransparentColour(Selection& selection, uint32_t colour)
{
    auto* picture = dynamic_cast<PictureObject*>(selection.GetSingleObject());
    if (!picture)
        return false;
    OrvelGDI::CTransparencyAttributes attributes;
    if (const OrvelGDI::CTransparencyAttributes* existing = picture->GetTransparencyAttributes())
        attributes = *existing;
    attributes.SetTransparencyColour(colour);
    if (auto* bitmap = dynamic_cast<BitmapObject*>(picture); bitmap && bitmap->GetBitmapResource())
        if (Kernel::CPtr<OrvelGDI::CLtBitmap> pixels = bitmap->GetBitmapResource()->GetBitmap(true))
            if (pixels->GetBitsPerPixel() <= 8) {
                const int index = pixels->GetColourIndex(colour);
                if (index >= 0)
                    attributes.SetTransparencyIndex(index);
            }
    std::unique_ptr<DrawObject> edited = picture->Duplicate();
    static_cast<PictureObject&>(*edited).SetTransparencyAttributes(&attributes);
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(picture, std::move(edited), L"Transparent Colour")),
                    selection, true);
    return true;
}

void TransparentColourPickerTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    KendrelView* view = GetView();
    if (m_dragging && m_dragMode == kModePick)
        Pick(ToolView::PaperToClient(view, m_dragPoint));
    if (Selection* selection = ToolView::GetSelection(view); selection && m_picked)
        ApplyTransparentColour(*selection, *m_picked);
    m_picked.reset();
    MouseTool::OnLButtonUp(flags, point);
    if (view)
        view->SetToolByClass(ImageSelectTool::GetThisClass(), true, true);
}

void TransparentColourPickerTool::CancelEdit()
{
    if (m_dragging) {
        m_dragMode = kModeNone;
        AbortDrag();
    }
    m_picked.reset();
    UpdateCursor();
    ToolView::SelectDefaultTool(GetView());
}
