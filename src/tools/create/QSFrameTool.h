#pragma once
// Makes a text frame whose outline is a library shape (chevron, heart,
// ellipse and so on), chosen by the shape command that made the tool
// current. Shift while dragging keeps the frame square; Shift at the end
// continues the story of the one selected text frame. Always returns to the
// view's default tool afterwards.
#include "tools/rect/RectTool.h"

#include <memory>

class ShapedFrame;
class ShapedFramePreviewObject;
class Spread;

class QSFrameTool : public RectTool {
    VT_DECLARE_DYNCREATE(QSFrameTool)
public:
    static constexpr uint32_t kFirstShapeCommand = 41406;
    static constexpr uint32_t kLastShapeCommand = 41417;
    static constexpr uint32_t kDefaultShapeCommand = 41413;
    static constexpr int32_t kClickSize = 144000;

    QSFrameTool();
    ~QSFrameTool() override;

    bool GetCursor(int& cursor) override;
    bool StaysAsTemporaryTool() override { return true; }
    void Activate() override;
    // The placement tools' "Cancel object placement".
    static constexpr uint32_t kCmdCancelPlacement = 40149;
    void AddContextBarControls() override;
    void SnapDragPoint(CPoint& point) override;
    int OnDragEnd(uint32_t flags) override;
    // The corners of a new frame snap as the view's settings say.
    void SnapPoint(CPoint& point) override { SnapWithView(point); }
    // A creation tool shows guides but never picks one up.
    void UpdateHover(uint32_t, CPoint) override {}

    // The library shape type of a shaped-frame command; 0 (the rounded
    // rectangle) for any other id.
    static int ShapeTypeOfCommand(uint32_t command);
    bool SetShapeCommand(uint32_t command);
    uint32_t GetShapeCommand() const { return m_shapeCommand; }
    ShapedFramePreviewObject* GetPreview() const { return m_preview.get(); }
    ShapedFrame* CreateShapedFrame(Spread* spread, const CRect& rect, bool link);

private:
    uint32_t m_shapeCommand = kDefaultShapeCommand;
    std::unique_ptr<ShapedFramePreviewObject> m_preview;
};
