#pragma once
// Edits the drop shadow of the one selected object on the page through four
// nodes: the lock node it is cast from, the end node it is cast to (drag it,
// or drag anywhere else to carry it along), the opacity node on the line
// between them and the blur node on an arm across it. The context bar
// switches between a centre shadow and skewed shadows from an edge, takes
// typed values and removes the shadow; a colour chosen while a node is
// current colours the shadow. A drag, or a run of edits in one field, is
// one undo step.
#include "commands/objects/DropShadowParams.h"
#include "platform/kernel/CRefCount.h"
#include "tools/select/SelectTool.h"

class ShadowCmd;

class ShadowTool : public SelectTool {
    VT_DECLARE_DYNCREATE(ShadowTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr int kModeShadow = 32;
    enum Node : int { kNoNode = 0, kOpacityNode = 1, kBlurNode = 2, kEndNode = 3 };
    enum : uint32_t {
        kCmdRemoveShadow = 41204,
        kCmdLock = 41200,
        kCmdColour = 41197,
        kFieldIntensity = 41198,
        kFieldOpacity = 41202,
        kFieldBlur = 41193,
        kFieldDistance = 41195,
        kFieldAngle = 41191,
        kFieldShearY = 41207,
        kFieldShearX = 41205,
    };
    enum : int { kCursorOnNode = 23054, kCursorShadowOn = 23053, kCursorShadowOff = 23052, kCursorPan = 21186 };
    // Pixels each way round a node that count as on it.
    static constexpr int kNodeHitSide = 12;

    ShadowTool();
    ~ShadowTool() override;

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetCursor(int& cursor) override;
    bool IsInterruptible() override { return !m_dragging; }
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool deactivateOld, bool init) override;
    void Activate() override;
    void Deactivate() override;
    void AddContextBarControls() override;
    // The shadow colour's popup: scheme and palette colours and the colour dialog.
    bool CreateContextBarControl(ContextBarCreateRecord& record) override;
    void OnContextBarControlAdded(ContextBarCreateRecord& record) override;
    void UpdateRulerMarks() override;
    bool IsIdle() override { return m_dragMode == kModeNone || m_dragMode == kModeShadow; }
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext&, bool) override {}
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    bool CountsAsPointerTool() const override { return false; }
    bool ShowsResizeHandles() const override { return false; }
    bool HitTest(CPoint client, uint32_t flags) override;

    // --- What the context bar shows and does ---
    // The value a field shows for the current settings.
    double GetFieldValue(uint32_t field) const;
    // A value typed into a field: consecutive edits of one field are one step.
    void OnFieldEdited(uint32_t field, double value);
    // The "Lock" combo: 0 centre, 1 to 4 from the left, right, top or bottom edge.
    void OnLockChanged(int kind);
    void OnRemoveShadow();
    void OnUpdateRemoveShadow(CCmdUI* ui);
    // A colour chosen in the colour tab or a swatch clicked: false (left to
    // the fill commands) unless a node is current.
    bool OnColourChosen(uint32_t rgb);

    // --- State ---
    DrawObject* GetTarget() const;
    const DropShadowParams& GetParams() const;
    int GetLockKind() const { return m_lockKind; }
    int GetDragNode() const { return m_dragNode; }
    int GetHoverNode() const { return m_hoverNode; }
    O2DDblPoint GetLockPoint() const { return m_lock; }
    O2DDblPoint GetEndPoint() const { return m_end; }
    O2DDblPoint GetOpacityPoint() const { return m_opacityPoint; }
    O2DDblPoint GetBlurPoint() const { return m_blurPoint; }
    // The node under a client point (0 none); end, opacity, then blur.
    int NodeAt(CPoint client) const;
    // Reads the target's shadow (nothing while a command is live).
    void LoadFromSelection();

private:
    DropShadowParams& Params();
    // A selection holding an object without effects is cleared: true when it was.
    bool RefuseSelectionWithoutEffects();
    CRect TargetBounds() const;
    O2DDblPoint ClientToTarget(CPoint client) const;
    O2DDblPoint PaperToTarget(CPoint paper) const;
    CPoint TargetToClient(O2DDblPoint point) const;
    void PlaceLockPoint();
    void PlaceEndPoint();
    void PlaceSideNodes();
    void DragNodeTo(O2DDblPoint point, bool shift);
    void Refresh();
    void Apply();
    void DropLiveCommand();
    void StartLiveCommand(bool inTransaction);
    void InvalidateFeedback();
    void DrawNode(OrvelGDI::CRenderContext& rc, O2DDblPoint at, uint32_t colour, uint32_t frame, double pixel);

    int m_dragNode = kNoNode;
    int m_hoverNode = kNoNode;
    int m_lockKind = -1;
    O2DDblPoint m_lock, m_end, m_opacityPoint, m_blurPoint;
    O2DDblPoint m_grab;
    Kernel::CPtr<ShadowCmd> m_live;
    DropShadowParams m_params;
    uint32_t m_lastField = 0;
    bool m_applying = false;
    bool m_backgroundPaused = false;
};
