#pragma once
// Draws the path of new path text: a straight line from press to release,
// or a freehand stroke (closed when it ends within 6 pixels of its start).
// The text object replaces the drawn path at once, is selected, and its
// edit tool takes over so that the user types straight away.
#include "tools/MouseTool.h"

class PathTextDrawTool : public MouseTool {
    VT_DECLARE_DYNAMIC(PathTextDrawTool)
public:
    static constexpr int kModeDraw = 2;
    static constexpr int kCursorCrosshair = 23026;
    // Client pixels within which a stroke's end closes it.
    static constexpr int kCloseDistance = 6;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void AddContextBarControls() override;
    void CancelEdit() override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override { return 0; }
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;

protected:
    // The finished path's points on the spread; the object made from them.
    virtual DrawObject* CreateObject(Spread* spread, const std::vector<CPoint>& points) = 0;
    virtual bool IsFreehand() const = 0;
};

class PathTextLineTool : public PathTextDrawTool {
    VT_DECLARE_DYNCREATE(PathTextLineTool)
protected:
    DrawObject* CreateObject(Spread* spread, const std::vector<CPoint>& points) override;
    bool IsFreehand() const override { return false; }
};

class PathTextFreehandTool : public PathTextDrawTool {
    VT_DECLARE_DYNCREATE(PathTextFreehandTool)
protected:
    DrawObject* CreateObject(Spread* spread, const std::vector<CPoint>& points) override;
    bool IsFreehand() const override { return true; }
};
