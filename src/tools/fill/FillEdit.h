#pragma once
// The on-canvas editor of the fill or transparency of the one selected
// object: keeps its own copy of the fill, draws its control points and
// colour stops as handles, turns drags of them into changes of the copy and
// applies the copy to the selection. A drag is one undoable step: its first
// and last applications are recorded in one transaction, the live ones in
// between are not. One kind of editor per kind of fill derives from this.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseFillTransEditTool;
class CmdTransaction;
class DrawObject;
class KendrelDoc;
class KendrelView;
class Selection;
namespace OrvelGDI {
class CColour;
class CFill;
class CFillGradient;
class CRenderContext;
} // namespace OrvelGDI

class FillEdit : public CObject {
    VT_DECLARE_DYNAMIC(FillEdit)
public:
    // Handle size in client pixels and the tolerance (paper units) of the fill line for drops.
    static constexpr int kHandleSize = 8;
    static constexpr double kLineTolerance = 9000;
    // Cursors: over a handle, and on the fill line.
    static constexpr int kCursorOnHandle = 23024;
    static constexpr int kCursorOnLine = 23023;
    static constexpr uint32_t kKeyDelete = 46;

    // The centre and the axis ends of a two-axis fill (elliptical, bitmap).
    struct Axes {
        O2DDblPoint p0, p1, p2;
    };

    FillEdit(const OrvelGDI::CFill& fill, KendrelView* view, BaseFillTransEditTool* tool);
    ~FillEdit() override;

    virtual bool IsBitmapEditor() const { return false; }
    virtual void SetFill(const OrvelGDI::CFill& fill);
    const OrvelGDI::CFill& GetFill() const { return *m_fill; }
    // The tool's drag mode for the client point: 33 over a handle, else 0.
    virtual int HitTestForTool(CPoint client);
    virtual void Draw(OrvelGDI::CRenderContext& rc) {}
    virtual void Invalidate() {}
    virtual void OnKeyDown(uint32_t key) {}
    virtual int BeginDrag(uint32_t flags);
    virtual void DragMove(uint32_t flags) {}
    virtual void EndDrag(uint32_t flags);
    // The cursor for a colour dragged over the view at the client point; 0 none.
    virtual int GetDropCursor(const OrvelGDI::CColour& colour, CPoint client);
    // A colour dropped on a handle recolours its stop; on the fill line it
    // adds a stop there; elsewhere it is refused.
    virtual bool DropColour(const OrvelGDI::CColour& colour, CPoint client);
    // A colour or tint for the selected handle's stop, one undo step.
    virtual bool ApplyColour(const OrvelGDI::CColour& colour);
    virtual bool ApplyTint(short tint);
    virtual bool CanEditFill(const OrvelGDI::CFill& fill) const = 0;
    virtual std::unique_ptr<OrvelGDI::CColour> GetSelectedColour() const;
    // The stop of the selected handle; -1 for none.
    virtual int GetSelectedStop() const;
    // The stop a handle edits (handle i is stop i unless a kind says
    // otherwise); -1 for none.
    virtual int StopOfHandle(int handle) const;
    // Where each handle stands, in hit-test order.
    virtual std::vector<O2DDblPoint> HandlePoints() const { return {}; }
    int GetHoveredHandle() const { return m_hovered; }
    virtual std::wstring GetStatusText() const { return {}; }
    void BeginEdit();
    void EndEdit();
    // The first handle whose square holds the client point; -1 none.
    virtual int HitTestHandle(CPoint client) const;
    // The length of (dx, dy) as a percent of the captured length, clamped to 0..100.
    int DistanceToPercent(double dx, double dy) const;
    virtual std::optional<int> GetStopPosition(O2DDblPoint point) const { return std::nullopt; }
    virtual bool IsOnFillLine(O2DDblPoint point, double tolerance) const { return false; }
    // Where the other axis ends when one axis of a two-axis fill is dragged
    // from s to c, keeping the axes' angle and length ratio.
    O2DDblPoint GetLinkedAxisPoint(O2DDblPoint p0, O2DDblPoint p1, O2DDblPoint p2, O2DDblPoint s, O2DDblPoint c) const;
    KendrelDoc* GetDocument() const;
    Selection* GetSelection() const;
    DrawObject* GetObject() const;
    // Height over width of the selected object's bounds; 1 when there is none.
    virtual double GetAspect() const;

    int GetSelectedHandle() const { return m_selected; }
    void SetSelectedHandle(int handle) { m_selected = handle; }
    bool IsEditing() const { return m_transaction != nullptr; }
    // The paper rectangle last invalidated.
    const CRect& GetInvalidArea() const { return m_invalid; }
    // Where a handle stands, in client pixels.
    CPoint ObjectToClient(O2DDblPoint point) const;
    O2DDblPoint ClientToObject(CPoint client) const;
    O2DDblPoint PaperToObject(CPoint paper) const;

    // Applies the copy without recording it (live drag steps), then invalidates.
    void ApplyToSelection();
    // Applies the copy as a recorded step of the open transaction.
    void CommitToSelection(int step);

protected:
    OrvelGDI::CFill& Fill() { return *m_fill; }
    // The copy as a gradient (bitmap fills included); null for other kinds.
    OrvelGDI::CFillGradient* Gradient() const;
    size_t StopCount() const;
    bool IsTransparency() const;
    BaseFillTransEditTool* Tool() const { return m_tool; }
    int ToolDragMode() const;
    bool ToolDragging() const;
    // The drag's start and current points in the object's coordinates.
    O2DDblPoint DragStart() const;
    O2DDblPoint DragCurrent() const;
    // The hit handle, selected with Invalidate when it was not yet (drops of colours).
    void SelectAndInvalidate(int handle);

    // One logical pixel of the render context, whole and at least 1.
    static double PixelSize(OrvelGDI::CRenderContext& rc);
    void DrawHandle(OrvelGDI::CRenderContext& rc, O2DDblPoint point, const OrvelGDI::CColour& colour, int index);
    // A handle at each handle point in its stop's colour.
    void DrawStopHandles(OrvelGDI::CRenderContext& rc);
    void DrawGuideLine(OrvelGDI::CRenderContext& rc, O2DDblPoint from, O2DDblPoint to);
    uint32_t GetEditColour() const;
    // Invalidates the bounds of the points (object coordinates) grown by
    // half a handle plus 3 pixels, with what was invalidated before.
    void InvalidatePoints(const std::vector<O2DDblPoint>& points);
    // Control point i of the copy; the origin when it has none.
    O2DDblPoint Control(size_t i) const;
    // Status texts of one kind of editor: ids and fill texts, the idle text
    // then the dragging hint for each fixed handle, then for a stop handle.
    struct StatusTexts {
        struct Text {
            unsigned id;
            const wchar_t* text;
        };
        Text creating, otherwise;
        std::vector<std::pair<Text, Text>> handles; // the fixed handles, 0 up
        std::optional<std::pair<Text, Text>> stop;  // any handle after them
    };
    std::wstring StatusFrom(const StatusTexts& texts) const;
    // The tool's description of the selection followed by string `id`
    // (transparency strings are 114 further on).
    std::wstring StatusWith(unsigned id, const wchar_t* fallback) const;
    // A copy of stop `stop`'s colour; null when there is no such stop.
    std::unique_ptr<OrvelGDI::CColour> StopColour(int stop) const;
    void SetStopColour(int stop, const OrvelGDI::CColour& colour);
    // Recolours the stop in one recorded step.
    void EditStopColour(int stop, const OrvelGDI::CColour& colour);
    // Adds a stop of the colour at the position, in one recorded step.
    void AddStop(const OrvelGDI::CColour& colour, int position);
    // Deletes a stop in one recorded step.
    void RemoveStop(int stop);
    // Gives the grabbed stop the new position, sorts, and answers its new index.
    int MoveGrabbedStop(int position);
    void GrabStop(int stop);
    // The captured axes of a two-axis fill (m_start, m_end, m_third).
    Axes CapturedAxes() const { return {m_start, m_end, m_third}; }
    // The axes after a drag step that creates the fill or drags handle 0, 1
    // or 2. Shift constrains the pointer; Ctrl centres a new fill on the
    // object and keeps the aspect of a dragged axis. Without Ctrl the other
    // axis turns with a dragged first axis; it turns with a dragged second
    // axis too when `secondTurnsAlways`, else only with Shift.
    Axes DragAxes(uint32_t flags, bool secondTurnsAlways) const;
    // A stop position (1..9999) for the point projected onto the segment a-b; none when it is a point.
    static std::optional<int> PositionOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point);
    static bool IsOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point, double tolerance);
    // Gives the stop of the selected handle the colour or the tint in one
    // recorded step. Refused without a selected handle; a handle whose stop
    // is gone is deselected and refused.
    bool RecolourSelected(int stop, const OrvelGDI::CColour* colour, std::optional<short> tint);
    // The centre of the selected object's bounds, in its coordinates.
    O2DDblPoint ObjectCentre() const;

    int m_selected = 0;
    int m_hovered = -1;
    std::unique_ptr<OrvelGDI::CColour> m_grabbedColour;
    int m_grabbedPosition = 0;
    O2DDblPoint m_start, m_end, m_third;
    double m_capturedLength = 0;

private:
    KendrelView* m_view;
    BaseFillTransEditTool* m_tool;
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    CRect m_invalid;
    std::unique_ptr<CmdTransaction> m_transaction;
};
