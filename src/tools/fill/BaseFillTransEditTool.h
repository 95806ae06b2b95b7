#pragma once
// The common machine of the fill tool and the transparency tool: finds the
// selection's current fill (or transparency), keeps one on-canvas editor of
// the fill's kind, and routes the mouse, the keys, the drawing, the cursor
// and the status text to it. A click still selects as the pointer does; a
// drag on the object makes a new linear gradient; a drag of a handle edits
// the fill. The two tools differ only by the transparency flag.
#include "tools/select/SelectTool.h"

#include <memory>
#include <vector>

class FillEdit;
namespace Story {
class CRoot;
}
namespace OrvelGDI {
class CColour;
class CFill;
class CRenderContext;
} // namespace OrvelGDI

class BaseFillTransEditTool : public SelectTool {
    VT_DECLARE_DYNAMIC(BaseFillTransEditTool)
public:
    // Drag modes of these tools.
    enum : int { kModeCreate = 32, kModeHandle = 33 };
    enum : int {
        kCursorFill = 23023,
        kCursorFillEdit = 23024,
        kCursorOverHandle = 23025,
        kCursorTrans = 23062,
        kCursorTransEdit = 23063,
    };

    explicit BaseFillTransEditTool(bool transparency = false);
    ~BaseFillTransEditTool() override;

    bool IsTransparencyTool() const { return m_transparency; }
    // The colour target every read and apply passes: 0 the fill, 1 the text, 2 the line.
    int GetColourTarget() const { return m_colourTarget; }
    void SetColourTarget(int target) { m_colourTarget = target; }

    bool CanEditSelection(int target) const;
    bool CanEditCurrentSelection() const { return CanEditSelection(m_colourTarget); }
    // The selection's fill (or transparency) of the target; null when none or not editable.
    const OrvelGDI::CFill* GetFillForTarget(int target) const;
    const OrvelGDI::CFill* GetCurrentFill() const { return GetFillForTarget(m_colourTarget); }
    void SetEditorForFill(const OrvelGDI::CFill* fill);
    void SyncEditor();
    void CloseEditor();
    void CreateDefaultGradientEditor();
    FillEdit* GetEditor() const { return m_editor.get(); }
    virtual void InvalidateEditor();
    // The view's text selection drawn highlighted, so it stays visible while
    // the fill of its text is edited; nothing for a group-like selection.
    virtual void DrawTextSelectionHighlight(OrvelGDI::CRenderContext& rc);

    bool HasTextSelection() const;
    bool HasArtText() const;
    // Each takes a fill, or the current fill when given none.
    bool IsGradient(const OrvelGDI::CFill* fill = nullptr) const;
    bool IsBitmapFill(const OrvelGDI::CFill* fill = nullptr) const;
    bool IsTwoStopGradient(const OrvelGDI::CFill* fill = nullptr) const;
    int GetStopCount() const { return m_stopCount; }

    // The studio tabs' notifications carry a fill, or a dropping fill that
    // holds one; only a solid fill's colour counts.
    // A colour applied: true when the editor took it. Otherwise the editor
    // is closed and the return tool made current, so that the fill commands
    // apply the colour.
    bool OnColourApplied(const CObject& notification);
    // A swatch dropped at a client point of the view.
    bool OnColourDropped(const CObject& notification, CPoint client);
    // The cursor for a swatch dragged over the view; 0 none.
    int OnColourDragOver(const CObject& notification, CPoint client);
    // The text engine recomposed: the editor follows unless a drag runs.
    void OnComposedEvent();

    // --- Commands shared by both tools' context toolbars ---
    // Applies a fill to the selection as one step: the transparency
    // operation for the transparency tool, else the fill operation.
    bool ApplyToSelection(const OrvelGDI::CFill& fill);
    // Replaces the current fill by one of the class (the fill-type combo),
    // keeping its colours and handle positions where it can. False when
    // nothing was applied (same kind, no class, no bitmap to tile).
    bool OnFillTypeChanged(const CRuntimeClass* cls);
    // Fit to Shape, Max Fit to Shape and Reset Handles: the fill's handles
    // on the selection's bounds, grown to the bitmap's aspect when asked.
    bool FitFillToSelection(bool keepAspect);
    // The rectangle a fill is fitted to: `rect` grown symmetrically to the
    // aspect of a width x height picture.
    static CRect GrowToAspect(const CRect& rect, int32_t width, int32_t height);

    // The fill-type combo: its items and the item of the edited fill.
    struct FillTypeItem {
        unsigned stringId;
        const wchar_t* text;
        const CRuntimeClass* cls;
    };
    virtual std::vector<FillTypeItem> GetFillTypeItems() const { return {}; }
    // The item whose class is that of the editor's fill, else the current fill's; 0 for any other.
    int GetFillTypeIndex() const;
    // The combo's notification: the fill of the item's class. False when
    // nothing changed; the combo then shows its first item again.
    bool OnFillTypeItem(int index);
    // The fill-type combo for the context toolbar, showing and choosing the above.
    void MakeFillTypeCombo(ContextBarCreateRecord& record);

    // The selection's description for the status line.
    std::wstring DescribeSelection() const;

    // --- SelectTool ---
    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool deactivateOld, bool init) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void Activate() override;
    void Deactivate() override;
    void OnShowFeedback() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext&, bool) override {}
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    // A drag cut short (Escape, a lost capture) still ends the editor's
    // step, so the document is not left inside an open transaction.
    void AfterDragEnd() override;
    bool HitTest(CPoint client, uint32_t flags) override;
    bool CountsAsPointerTool() const override { return false; }
    bool ShowsResizeHandles() const override { return false; }
    bool IsIdle() override { return m_dragMode == kModeNone || m_dragMode == kModeHandle; }

protected:
    // The single selected object and whether exactly one is selected.
    DrawObject* SingleObject() const;
    // Rebuilds the "Context" toolbar for the kind of editor now held.
    void RebuildContextBar();
    // The view's return tool: the temporary tool that stays, else the default.
    void ReturnToPreviousTool();
    // A colour the editor took is shown; one it refused closes the editor
    // and returns to the previous tool, which leaves it to the fill commands.
    bool TakeColourOrHandOn(bool taken);

private:
    // The tool listens to the document's story root while it is current.
    void ListenToStoryRoot();
    void StopListening();

    std::unique_ptr<FillEdit> m_editor;
    Story::CRoot* m_listenedRoot = nullptr;
    uint64_t m_listener = 0;
    bool m_transparency;
    int m_stopCount = -1;
    int m_colourTarget = 0;
};
