#pragma once
// Creates artistic text: a click places it at the document's default size,
// a drag with a point size equal to the drag's height. Over the outline of
// an object that can carry text, the new text follows that outline instead
// and replaces the object (Ctrl keeps it).
#include "tools/rect/RectTool.h"
#include "tools/text/ArtTextPreview.h"

class ArtTextTool : public RectTool {
    VT_DECLARE_DYNCREATE(ArtTextTool)
public:
    static constexpr int kModeOverPath = 14;
    static constexpr int kCursorPathText = 23031;
    static constexpr int kCursorCrosshair = 23026;
    static constexpr int kCursorText = 23030;
    // Client pixels from an outline that count as over it.
    static constexpr int kPathTolerance = 2;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void AddContextBarControls() override;
    // The text tools' "Context" controls: style, font, size, formatting,
    // alignment, the story editor, fill and line.
    static void AddTextControls(Tool& tool);
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    int OnDragEnd(uint32_t flags) override;
    const ArtTextPreview& GetPreview() const { return m_preview; }

    // The drag mode the pointer's place gives: over a text path or not.
    int HitTestPath(CPoint client);
    // The object whose outline passes within the tolerance of the paper point.
    DrawObject* FindPathObjectAt(CPoint paper);
    // The text the finished drag makes, on the spread's current layer.
    DrawObject* CreateTextObject(Spread* spread, const CRect& spreadRect, bool keepSource);

private:
    ArtTextPreview m_preview;
    bool IsArtTextDrag() const { return m_dragMode == kModeRectangle || m_dragMode > kModeOverPath; }
};
