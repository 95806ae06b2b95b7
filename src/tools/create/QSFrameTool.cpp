#include "tools/create/QSFrameTool.h"


#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/shapes/ShapedFramePreviewObject.h"
#include "objects/text/ShapedFrame.h"
#include "tools/IToolWindow.h"
#include "tools/SnapGeometry.h"
#include "tools/ToolView.h"
#include "tools/create/FrameTool.h"


VT_IMPLEMENT_DYNCREATE(QSFrameTool, RectTool)

QSFrameTool::QSFrameTool() = default;
QSFrameTool::~QSFrameTool() = default;

int QSFrameTool::ShapeTypeOfCommand(uint32_t command)
{
    struct Entry {
        uint32_t command;
        int type;
    };
    static constexpr Entry kTypes[] = {{41406, 9},  {41407, 28}, {41408, 1},  {41409, 13}, {41410, 29}, {41411, 25},
                                       {41412, 4},  {41413, 0},  {41414, 30}, {41415, 19}, {41416, 26}, {41417, 24}};
    for (const Entry& e : kTypes)
        if (e.command == command)
            return e.type;
    return 0;
}

bool QSFrameTool::SetShapeCommand(uint32_t command)
{
    m_shapeCommand = command;
    return true;
}

bool QSFrameTool::GetCursor(int& cursor)
{
    cursor = m_dragMode == kModePan ? kCursorHand : FrameTool::kCursorFrame;
    return true;
}

void QSFrameTool::AddContextBarControls()
{
    UpdateContextBarControl(kCmdCancelPlacement);
}

void QSFrameTool::Activate()
{
    RectTool::Activate();
    m_preview = std::make_unique<ShapedFramePreviewObject>();
    const int type = ShapeTypeOfCommand(m_shapeCommand);
    m_preview->SetShapeType(type);
    if (type == 0) {
        O2DQuickShapeParam corner = m_preview->GetParamCount() > 0 ? m_preview->GetParam(0) : O2DQuickShapeParam{0, 100, 0, 1};
        corner.SetValue(50);
        m_preview->SetShapeParam(0, corner);
    }
}

void QSFrameTool::SnapDragPoint(CPoint& point)
{
    SnapPoint(point);
    if (Window().IsKeyDown(kVkShift))
        SnapGeometry::ConstrainSquare(m_dragStart, point);
}

int QSFrameTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode == kModeRectangle)
        if (Spread* spread = GetDragSpread()) {
            CRect rect = GetDragRectInSpread(true);
            if (IsDragRectEmpty())
                rect = CRect(CPoint(rect.left, rect.top), CSize(kClickSize, kClickSize));
            CreateShapedFrame(spread, rect, (flags & kMkShift) != 0);
            ToolView::SelectDefaultTool(GetView());
        }
    return RectTool::OnDragEnd(flags);
}

ShapedFrame* QSFrameTool::CreateShapedFrame(Spread* spread, const CRect& rect, bool link)
{
    KendrelDoc* document = GetDocument();
    KendrelView* view = GetView();
    if (!document || !view || !spread)
        return nullptr;
    auto frame = std::make_unique<ShapedFrame>();
    frame->ApplyDefaultAttributes(document->GetDocSettings(), rect);
    frame->InitialiseInRect(rect);
    const int type = ShapeTypeOfCommand(m_shapeCommand);
    // The library's type-0 shape gets its corner of 50 from SetShape itself.
    Frame* made = FrameTool::Insert(*view, std::move(frame), spread, link ? FrameTool::SelectedFlow(GetSelection()) : nullptr,
                                    nullptr, [type](Frame& f) { static_cast<ShapedFrame&>(f).SetShape(type); });
    return static_cast<ShapedFrame*>(made);
}
