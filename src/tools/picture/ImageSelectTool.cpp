#include "tools/picture/ImageSelectTool.h"

#include "document/Selection.h"
#include "objects/PictureObject.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "tools/picture/ImageAdjustments.h"
#include "tools/picture/RedEyeTool.h"
#include "tools/picture/TransparentColourPickerTool.h"
#include "tools/select/SelectHitTest.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(ImageSelectTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(ImageSelectTool, SelectTool)
    VT_ON_COMMAND_RANGE(ImageSelectTool::kCmdDecreaseBrightness, ImageSelectTool::kCmdIncreaseBrightness, OnBrightnessContrast)
    VT_ON_COMMAND_RANGE(ImageSelectTool::kCmdDecreaseContrast, ImageSelectTool::kCmdIncreaseContrast, OnBrightnessContrast)
    VT_ON_UPDATE_COMMAND_UI_RANGE(ImageSelectTool::kCmdDecreaseBrightness, ImageSelectTool::kCmdIncreaseBrightness,
                                  OnUpdateBrightnessContrast)
    VT_ON_UPDATE_COMMAND_UI_RANGE(ImageSelectTool::kCmdDecreaseContrast, ImageSelectTool::kCmdIncreaseContrast,
                                  OnUpdateBrightnessContrast)
    VT_ON_COMMAND(ImageSelectTool::kCmdAutoLevels, OnAutoLevels)
    VT_ON_COMMAND(ImageSelectTool::kCmdAutoContrast, OnAutoLevels)
    VT_ON_UPDATE_COMMAND_UI(ImageSelectTool::kCmdAutoLevels, OnUpdateBitmapCommand)
    VT_ON_UPDATE_COMMAND_UI(ImageSelectTool::kCmdAutoContrast, OnUpdateBitmapCommand)
    VT_ON_COMMAND(ImageSelectTool::kCmdRemoveRedEye, OnRemoveRedEye)
    VT_ON_UPDATE_COMMAND_UI(ImageSelectTool::kCmdRemoveRedEye, OnUpdateRemoveRedEye)
    VT_ON_COMMAND(ImageSelectTool::kCmdTransparentColour, OnTransparentColour)
    VT_ON_UPDATE_COMMAND_UI(ImageSelectTool::kCmdTransparentColour, OnUpdateTransparentColour)
    VT_ON_COMMAND(ImageSelectTool::kCmdPositionImage, OnPositionImage)
    VT_ON_UPDATE_COMMAND_UI(ImageSelectTool::kCmdPositionImage, OnUpdatePositionImage)
VT_END_MESSAGE_MAP()

namespace {

struct Step {
    uint32_t id;
    int brightness, contrast;
};
constexpr Step kSteps[] = {{ImageSelectTool::kCmdDecreaseBrightness, -5, 0},
                           {ImageSelectTool::kCmdIncreaseBrightness, 5, 0},
                           {ImageSelectTool::kCmdDecreaseContrast, 0, -5},
                           {ImageSelectTool::kCmdIncreaseContrast, 0, 5}};

const Step* StepOf(uint32_t id)
{
    for (const Step& s : kSteps)
        if (s.id == id)
            return &s;
    return nullptr;
}

} // namespace

BitmapObject* ImageSelectTool::GetBitmap() const
{
    const Selection* selection = GetSelection();
    auto* bitmap = selection ? dynamic_cast<BitmapObject*>(selection->GetSingleObject()) : nullptr;
    return bitmap && bitmap->GetBitmapResource() ? bitmap : nullptr;
}

bool ImageSelectTool::IsPositionableFrame() const
{
    const Selection* selection = GetSelection();
    auto* picture = selection ? dynamic_cast<PictureObject*>(selection->GetSingleObject()) : nullptr;
    return picture && picture->IsFrameObject() && picture->GetResource();
}

bool ImageSelectTool::SelectEditTool(bool deactivateOld, bool init)
{
    const Selection* selection = GetSelection();
    if (selection && dynamic_cast<PictureObject*>(selection->GetSingleObject()))
        return false;
    return SelectTool::SelectEditTool(deactivateOld, init);
}

void ImageSelectTool::Activate()
{
    if (m_positioning && !IsPositionableFrame())
        m_positioning = 0;
    SelectTool::Activate();
    const Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    // Positioning survives only a move to another positionable frame.
    if (single == m_lastObject)
        m_positioning = 0;
    m_lastObject = single;
    SetGroupSelectMode(true, false);
}

void ImageSelectTool::AddContextBarControls()
{
    // Replace and export options, the bitmap adjustments (bitmaps only),
    // then the frame's own commands; 0 starts a group.
    for (uint32_t id : std::initializer_list<uint32_t>{0u, kCmdReplacePicture, 0u, 40467u})
        UpdateContextBarControl(id);
    if (GetBitmap())
        for (uint32_t id : std::initializer_list<uint32_t>{40778u, kCmdTransparentColour, kCmdRemoveRedEye, 0u, kCmdDecreaseContrast, kCmdIncreaseContrast,
                            kCmdDecreaseBrightness, kCmdIncreaseBrightness, 0u, kCmdAutoLevels, kCmdAutoContrast, 0u})
            UpdateContextBarControl(id);
    for (uint32_t id : std::initializer_list<uint32_t>{40692u, kCmdPositionImage, 0u})
        UpdateContextBarControl(id);
}

void ImageSelectTool::AddContextBarExtras()
{
    for (uint32_t id : std::initializer_list<uint32_t>{kCmdPositionImage, 40693u, 40694u, 40695u, 40696u, kCmdReplacePicture})
        GetSelectionButtons().Add(id);
    SelectTool::AddContextBarExtras();
}

void ImageSelectTool::UpdateHover(uint32_t flags, CPoint point)
{
    SelectTool::UpdateHover(flags, point);
    if (m_dragMode != SelectHit::kObjectBody)
        return;
    const Selection* selection = GetSelection();
    auto* picture = selection ? dynamic_cast<PictureObject*>(selection->GetSingleObject()) : nullptr;
    if (picture && picture->IsFrameObject() && !picture->GetResource() &&
        (picture->GetLabel() == L"photo" || picture->GetLabel() == L"image"))
        m_dragMode = kHitEmptyFrame;
}

void ImageSelectTool::OnButtonDown(uint32_t flags, CPoint point)
{
    // The release of a press on an empty placeholder opens Replace Picture.
    if (m_dragMode == kHitEmptyFrame)
        return;
    SelectTool::OnButtonDown(flags, point);
}

void ImageSelectTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    if (m_dragMode == kHitEmptyFrame) {
        m_dragMode = kModeNone;
        if (KendrelView* view = GetView())
            view->OnCmdMsg(kCmdReplacePicture, CN_COMMAND, nullptr);
    }
    SelectTool::OnLButtonUp(flags, point);
}

void ImageSelectTool::OnBrightnessContrast(uint32_t id)
{
    const Step* step = StepOf(id);
    Selection* selection = GetSelection();
    BitmapObject* bitmap = GetBitmap();
    // At a limit a step would record a change that changes nothing.
    if (step && selection && bitmap && ImageAdjustments::CanStep(*bitmap, step->brightness, step->contrast))
        ImageAdjustments::StepBrightnessContrast(*selection, step->brightness, step->contrast);
}

void ImageSelectTool::OnUpdateBrightnessContrast(CCmdUI* ui)
{
    const Step* step = StepOf(ui->m_nID);
    BitmapObject* bitmap = GetBitmap();
    ui->Enable(step && bitmap && ImageAdjustments::CanStep(*bitmap, step->brightness, step->contrast));
}

void ImageSelectTool::OnAutoLevels()
{
    if (Selection* selection = GetSelection())
        ImageAdjustments::AutoLevels(*selection);
}

void ImageSelectTool::OnUpdateBitmapCommand(CCmdUI* ui) { ui->Enable(GetBitmap() != nullptr); }

void ImageSelectTool::OnRemoveRedEye()
{
    KendrelView* view = GetView();
    if (view && GetBitmap())
        view->SetToolByClass(RedEyeTool::GetThisClass(), true, true);
}

void ImageSelectTool::OnUpdateRemoveRedEye(CCmdUI* ui)
{
    ui->Enable(GetBitmap() != nullptr);
    KendrelView* view = GetView();
    ui->SetCheck(view && view->GetTool() && view->GetTool()->IsKindOf(RUNTIME_CLASS(RedEyeTool)) ? 1 : 0);
}

void ImageSelectTool::OnTransparentColour()
{
    KendrelView* view = GetView();
    if (view && GetBitmap())
        view->SetToolByClass(TransparentColourPickerTool::GetThisClass(), true, true);
}

void ImageSelectTool::OnUpdateTransparentColour(CCmdUI* ui)
{
    ui->Enable(GetBitmap() != nullptr);
    KendrelView* view = GetView();
    ui->SetCheck(view && view->GetTool() && view->GetTool()->IsKindOf(RUNTIME_CLASS(TransparentColourPickerTool)) ? 1 : 0);
}

void ImageSelectTool::OnPositionImage()
{
    if (IsPositionableFrame())
        m_positioning = m_positioning ? 0 : 1;
}

void ImageSelectTool::OnUpdatePositionImage(CCmdUI* ui)
{
    ui->Enable(IsPositionableFrame());
    ui->SetCheck(m_positioning);
}
