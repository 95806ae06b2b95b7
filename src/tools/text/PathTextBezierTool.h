#pragma once
// The pen for path text: the path is drawn node by node as with the pen,
// and once it is finished (Esc, a double-click that ends it, closing it, or
// a click or drag on its outline) text along it replaces the curve, is
// selected, and its edit tool takes over so that typing starts at once. A
// click on the outline starts the text there; a drag from it also sets the
// text's size to the drag's height.
#include "tools/curve/BezierTool.h"
#include "tools/text/ArtTextPreview.h"

class PolyCurveObject;

class PathTextBezierTool : public BezierTool {
    VT_DECLARE_DYNCREATE(PathTextBezierTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr int kCursorText = 23030;

    // A press on a segment of the drawn curve places the text: from the
    // hover over the segment to the end of that press's drag.
    bool IsPathTextRectMode() const;
    // Replaces the drawn curve with path text, starting nearest the paper
    // point when one is given; a size of 0 or less keeps the default.
    // Without a drawn curve nothing happens.
    void MakePathText(const CPoint* paper, int32_t pointSize);
    const ArtTextPreview& GetPreview() const { return m_preview; }

    // --- PolyCurveEditor ---
    bool AppendEscapeHint(std::wstring& text) override;
    bool HitsSegmentsWhileCreating() const override { return true; }

    // --- Tool ---
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void CancelEdit() override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;

    void OnCloseCurve();

private:
    // The curve being drawn or extended.
    PolyCurveObject* GetDrawnCurve();
    bool IsDrawnCurveClosed();

    ArtTextPreview m_preview;
};
