#pragma once
// The node-editing engine that the curve tools mix in beside their select
// tool: node selection, the hover hit test, the commands on nodes, node,
// control and segment drags, drawing new curves node by node, the feedback
// and the status line. It edits a private copy of the object's curve and
// hands the finished curve back through CommitCurve, so every change is one
// undo step. Positions are the curve's own coordinates unless a name says
// pasteboard (the view's paper coordinates).
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyCurve.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class DrawObject;
class KendrelView;
class SelectTool;
class Spread;

namespace OrvelGDI {
class CRenderContext;
}

class PolyCurveEditor {
public:
    // A point of one sub-curve: the point index, then the sub-curve index.
    struct HandleIndex {
        int32_t point = -1;
        int32_t curve = -1;
        bool operator==(const HandleIndex&) const = default;
        bool operator<(const HandleIndex& o) const { return curve != o.curve ? curve < o.curve : point < o.point; }
    };
    // Virtual points before the first and after the last point, while the
    // handle of a new end is set.
    static constexpr int32_t kStartSentinel = std::numeric_limits<int32_t>::min() + 1;
    static constexpr int32_t kEndSentinel = std::numeric_limits<int32_t>::max();

    enum HoverKind : int {
        kHoverNone = -1,
        kHoverControl = 0,
        kHoverNode = 1,
        kHoverCurveSegment = 2,
        kHoverLineSegment = 3,
        kHoverJoinTarget = 4,
        kHoverNewCurve = 5,
        kHoverExtend = 6,
        kHoverClosingHandle = 7,
        kHoverNodeClicked = 8,
    };
    enum SegmentType : int { kSegmentNone = -1, kSegmentLine = 0, kSegmentBezier = 1, kSegmentSmart = 2 };
    // The select tool's drag mode while the editor owns the hover or the drag.
    static constexpr int kCurveEditMode = 33;

    enum : uint32_t {
        kCmdAddNode = 40265,
        kCmdCloseCurve = 40266,
        kCmdFitCurves = 40267,
        kCmdConvertToLines = 40268,
        kCmdDeleteNode = 40269,
        kCmdBreakCurve = 40270,
        kCmdReverseCurve = 40271,
        kCmdSharpCorner = 40272,
        kCmdSmartNode = 40273,
        kCmdSmoothNode = 40274,
        kCmdStraightenLine = 40275,
        kCmdSymmetricNode = 40276,
        kCmdClear = 57632,
        kCmdSymmetricSegments = 40262,
        kCmdStraightSegments = 40263,
        kCmdSmartSegments = 40264,
    };
    enum : int {
        kCursorExtendSelected = 23002,
        kCursorNewCurve = 23003,
        kCursorJoin = 23015,
        kCursorSegment = 23016,
        kCursorNode = 23017,
    };
    static constexpr uint32_t kKeyTab = 0x09;
    static constexpr uint32_t kKeyDelete = 0x2E;
    static constexpr uint32_t kKeyCusp = 'C';
    static constexpr uint32_t kFlagShift = 0x0004;

    PolyCurveEditor();
    virtual ~PolyCurveEditor();
    PolyCurveEditor(const PolyCurveEditor&) = delete;
    PolyCurveEditor& operator=(const PolyCurveEditor&) = delete;

    // --- What the tools answer or may change ---
    virtual bool AppendEscapeHint(std::wstring& text);
    // The object whose curve is edited; null while a new curve is drawn.
    virtual DrawObject* GetEditedObject() = 0;
    virtual void GetStatusPrefix(std::wstring& text) = 0;
    virtual bool GetCurve(O2DPolyCurve& curve) = 0;
    // True when the tool takes over the two halves of a split sub-curve.
    virtual bool HandleSplit(const O2DPolyCurve& curve) = 0;
    // One undoable command of the edited curve (reasons: PolyCurveCmd's kinds).
    virtual void CommitCurve(int reason, const O2DPolyCurve& curve);
    virtual bool CanAddNode();
    virtual bool CanDeleteNode();
    virtual bool CanCloseCurve();
    virtual bool CanBreakCurve();
    virtual bool CanStraighten();
    virtual bool CanMakeSharp();
    virtual bool CanMakeSmooth();
    virtual bool CanMakeSymmetric();
    virtual bool CanMakeSmart();
    virtual bool CanConvertToLines();
    virtual bool CanFitCurves();
    virtual bool IsCreating() const { return m_creating; }
    virtual bool HitsSegmentsWhileCreating() const { return false; }

    // --- Set-up ---
    // At every activation of the tool: forgets the node selection and any drag.
    void Attach(SelectTool* owner);
    SelectTool* GetOwner() const { return m_owner; }
    void SetAllNodesSelectable(bool on) { m_allNodesSelectable = on; }
    bool GetAllNodesSelectable() const { return m_allNodesSelectable; }
    void SetMarkEndNode(bool on) { m_markEndNode = on; }
    void SetControlHandlesHitTestable(bool on) { m_controlsHitTestable = on; }
    void SetControlHandlesShown(bool on) { m_controlsShown = on; }
    void SetCreating(bool on) { m_creating = on; }
    void SetSegmentType(int type);
    int GetSegmentType() const { return m_segmentType; }
    void SetSubCurveFilter(int curve);
    int GetSubCurveFilter() const { return m_subCurveFilter; }
    int GetHoverKind() const { return m_hoverKind; }
    void SetHoverKind(int kind) { m_hoverKind = kind; }
    int GetDragStartKind() const { return m_dragStartKind; }
    bool IsEngaged() const { return m_hoverKind >= kHoverControl && m_hoverKind <= kHoverNodeClicked; }
    bool IsDraggingNodes() const { return m_dragMoved; }
    const HandleIndex& GetHit() const { return m_hit; }
    double GetHitT() const { return m_hitT; }
    const O2DPolyCurve* GetDragCopy() const { return m_dragCopy.get(); }

    // --- Selection ---
    const std::vector<HandleIndex>& GetSelectedHandles() const { return m_selection; }
    void SelectHandle(uint32_t flags, HandleIndex handle);
    bool IsHandleSelected(HandleIndex handle) const;
    int FindSelectedEndpoint();
    void ValidateSelection();
    void CycleSelection(bool backwards);
    bool ClearSelection();

    // --- Hover, status, cursor and keys ---
    bool UpdateHover(CPoint client);
    bool GetStatusText(std::wstring& text);
    bool GetCursorId(int& cursor) const;
    // Keys go here first; false leaves the key to the tool. `objectMode`
    // is the owner's whole-object selection mode.
    bool OnKeyDown(uint32_t key, bool shift, bool objectMode);
    void SetKey(uint32_t key);

    // --- Mouse ---
    bool OnButtonDown(uint32_t flags, CPoint client);
    bool OnDragStart();
    bool OnDragMove();
    bool OnDragEnd();
    // 0 when Esc was taken, -1 when the tool's own Esc applies.
    int Cancel();
    // Esc for the owner tool: false when the tool's own Esc applies;
    // otherwise the owner's drag ends and its drag mode is reset.
    bool CancelInOwner();
    bool OnDoubleClick(CPoint paper);
    bool PrepareControlForDrag(O2DCurve& curve, int point);
    void JoinOnDrop(bool extend);
    // The snapping hooks (pasteboard points): the press point, each drag point.
    void GetSnapReference(CPoint& paper);
    void ConstrainDragPoint(CPoint& paper, bool shift);
    void SnapPoint(CPoint& paper);

    // --- Feedback ---
    // Draws, or only invalidates, the outline, the nodes and the controls;
    // answers the creating flag.
    bool DrawFeedback(OrvelGDI::CRenderContext* rc, bool invalidate);
    bool DrawDragFeedback(OrvelGDI::CRenderContext* rc, bool invalidate);
    void InvalidateFeedback();
    struct HandleBox {
        HandleIndex handle;
        CRect box;     // pasteboard
        CPoint centre; // pasteboard
    };
    bool BuildNodeHandleSet(std::vector<HandleBox>& set, bool large);
    bool BuildControlHandleSet(std::vector<HandleBox>& set, bool large);

    // --- Node commands ---
    void AddNode();
    // (-1, -1): the selected nodes (or, with none selected, the whole object).
    void DeleteNodes(int curve = -1, int point = -1);
    bool CloseCurve();
    void BreakCurve();
    void StraightenSegments();
    void SetNodeKind(int kind);
    void ConvertToLines();
    void FitCurves();
    void ReverseCurves();
    // The command ids 40262 to 40276 and Clear; false for any other id.
    bool RunCommand(uint32_t id);
    bool UpdateCommand(CCmdUI* ui);
    static bool FixJoinKinds(O2DCurve& curve);

    // --- Coordinates ---
    O2DLtGeneral PasteboardToCurve();
    O2DLtGeneral CurveToPasteboard();
    CPoint MouseNow();
    CPoint MousePressed();

protected:
    // What most tools answer: the view's one selected object, the selection
    // tool's description of it, and the curve of a curve object.
    DrawObject* SingleSelectedObject() const;
    void SelectionStatusPrefix(std::wstring& text) const;
    static bool CopyCurveObjectCurve(DrawObject* object, O2DPolyCurve& curve);
    bool HasSelectionAndCurve();
    bool CanMakeRound();
    bool GetWorkingCurve(O2DPolyCurve& curve);
    KendrelView* OwnerView() const;
    // Paper units of that many client pixels across.
    int32_t PixelsToPaper(int pixels) const;
    int HitTestSegment(CPoint curvePoint, bool doubleClick);
    // The free end of an open sub-curve under the point, while one end node is selected.
    bool HitTestJoinTarget(CPoint curvePoint, CPoint* end = nullptr, int* curve = nullptr, bool* atStart = nullptr);
    void ResetHit();
    void SetOwnerObjectMode(bool objectMode);
    void Hide();
    void Show();
    void CommitByDragStartKind();

private:
    // Dragging.
    bool MoveSelectedNodes(O2DPolyCurve& copy);
    void MoveCurveSegment(O2DPolyCurve& copy);
    void MoveLineSegment(O2DPolyCurve& copy);
    void MoveControl(O2DPolyCurve& copy);
    void DropOnJoinTarget();
    // Creation.
    void StartNewCurve();
    void AddPointAtMouse();
    void ExtendCurve(bool atStart, int curve);
    void BuildFirstSegment(O2DCurve& curve, CPoint a, CPoint c1, CPoint c2, CPoint b);
    bool IsCuspMode();
    void MoveClosingHandle(O2DPolyCurve& copy);
    void MoveNewEndHandle(O2DPolyCurve& copy);
    void CreateObjectFromCurve();
    bool CreationDropLeavesPendingClick();
    // Feedback parts.
    void DrawCurveOutline(OrvelGDI::CRenderContext* rc, bool invalidate, const O2DPolyCurve& curve);
    void DrawNodeHandles(OrvelGDI::CRenderContext* rc, bool invalidate);
    void DrawControlHandles(OrvelGDI::CRenderContext* rc, bool invalidate);
    void DrawHighlightedSegments(OrvelGDI::CRenderContext* rc, const O2DPolyCurve& curve, int sub, int first,
                                 int last, bool invalidate);
    void DrawSquare(OrvelGDI::CRenderContext* rc, CPoint paper, bool invalidate);
    void InvalidatePaper(CRect paper);
    void AddCreationControlHandles(std::vector<HandleBox>& set, const O2DPolyCurve& curve, bool large);
    HandleBox MakeBox(HandleIndex handle, CPoint onCurve, bool large);
    // Node commands.
    void RemoveNode(O2DPolyCurve& curve, HandleIndex node, HandleIndex& next);

    std::vector<HandleIndex> m_selection;
    SelectTool* m_owner = nullptr; // not owned
    std::unique_ptr<O2DPolyCurve> m_dragCopy;
    HandleIndex m_hit;
    double m_hitT = 0;
    int m_subCurveFilter = -1;
    bool m_allNodesSelectable = true;
    bool m_markEndNode = true;
    bool m_controlsHitTestable = true;
    bool m_controlsShown = true;
    bool m_creating = false;
    uint32_t m_key = 0;
    bool m_dragMoved = false;
    bool m_cusp = false;
    bool m_pendingClick = false;
    bool m_mirror = false;
    int m_dragStartKind = -1;
    int m_hoverKind = kHoverNone;
    int m_segmentType = kSegmentNone;
    CPoint m_handleOffset;
    // Between drag start and drop: the mouse points come from the drag.
    bool m_inDrag = false;
    // The spread a new curve is drawn on (under its first press).
    Spread* m_newCurveSpread = nullptr;
};
