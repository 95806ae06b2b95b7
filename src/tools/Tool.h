#pragma once
// The base of every canvas tool of the page view. A tool is a command target
// of its view (commands reach the current tool before the view's own
// targets), receives the view's mouse, key, focus, timer and wheel events
// through the virtual operations below, draws its feedback over the view,
// and fills the "Context" toolbar when it becomes current. Every operation
// has a harmless default, so a plain Tool is the view's inert first tool.
// Tools never change the document themselves: they run commands.
#include "commands/KendrelCmdStack.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "tools/ToolViewAdapter.h"
#include "view/BaseCmdTarget.h"

#include <cstdint>
#include <memory>
#include <string>

class CObject;
struct ContextBarControl;
class ContextToolBar;
class IToolWindow;
class KendrelDoc;
class KendrelView;
struct ContextBarCreateRecord;

namespace OrvelGDI {
class CRenderContext;
}

class Tool : public BaseCmdTarget, public IToolUndo {
    VT_DECLARE_DYNCREATE(Tool)
public:
    Tool();
    ~Tool() override;

    // What the view holds and calls.
    IViewTool* GetViewTool() { return &m_viewTool; }

    virtual bool GetZoomRect(CRect& rect);
    // The name of the menu the view shows; empty lets the view show its own,
    // IViewTool::kNoMenu shows none.
    virtual std::wstring GetContextMenu(CPoint screenPoint);
    // Where the keyboard's menu opens (client pixels); false for the view's place.
    virtual bool GetKeyboardMenuPoint(CPoint& /*client*/) { return false; }
    // Removes, greys or inserts entries of the menu GetContextMenu named.
    virtual void AdjustContextMenu(const std::wstring& /*menu*/, std::vector<ViewMenuItem>& /*items*/) {}
    virtual bool GetCursor(int& cursor);
    virtual int IsDragging() const { return 0; }
    virtual bool IsInterruptible() { return true; }
    virtual bool StaysAsTemporaryTool() { return false; }
    virtual bool GetStatusText(std::wstring& text);
    virtual void OnViewInvalidated() {}
    virtual int QueryValue(int) { return 0; }

    virtual void OnLButtonDown(uint32_t flags, CPoint point);
    virtual void OnLButtonUp(uint32_t flags, CPoint point) {}
    virtual void OnLButtonDblClk(uint32_t flags, CPoint point);
    virtual void OnMButtonDown(uint32_t flags, CPoint point) {}
    virtual void OnMButtonUp(uint32_t flags, CPoint point) {}
    virtual void OnRButtonDown(uint32_t flags, CPoint point);
    virtual void OnRButtonUp(uint32_t flags, CPoint point) {}
    virtual void OnMouseWheel(uint32_t flags, int x, int y, double notches) {}
    virtual bool SelectEditTool(bool, bool) { return false; }
    virtual void OnHandedLButtonDown(uint32_t flags, CPoint point) {}
    // True when the tool set a cursor; the plain tool sets the arrow.
    virtual bool OnSetCursor(bool overClient);
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnActivateView(bool activate, KendrelView* activated, KendrelView* deactivated);
    virtual void OnActivate(bool) {}
    virtual void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) {}
    virtual void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) {}
    virtual void OnChar(uint32_t code, uint32_t repeat, uint32_t flags) {}
    virtual void OnSysChar(uint32_t code, uint32_t repeat, uint32_t flags) {}
    virtual void OnSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) {}
    virtual void OnSysKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) {}
    virtual void OnMouseMove(uint32_t flags, CPoint point);
    virtual void OnMouseLeave() {}
    virtual void OnTimer(uint32_t id) {}
    virtual void CancelEdit() {}
    virtual void Draw(OrvelGDI::CRenderContext& rc) {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void OnSelectionCleared() { Deactivate(); }
    virtual void OnShowFeedback() {}
    virtual void RefreshState() {}
    virtual void OnHideFeedback() {}
    virtual void AddContextBarControls() {}
    virtual void AddContextBarExtras() {}
    virtual void UpdateRulerMarks() {}
    virtual void AfterContextBarControls() {}
    virtual void BeforeClearContextBar() {}
    virtual void ClearContextBar();
    virtual void ResetContextBarValues() {}
    virtual void ResetContextBarExtras() {}
    // Asks the view to lay the "Context" toolbar out again for this tool.
    virtual void UpdateContextBar(bool force);
    // A tool may supply its own control or change the record's type and style.
    virtual bool CreateContextBarControl(ContextBarCreateRecord& record) { return false; }
    virtual void OnContextBarControlAdded(ContextBarCreateRecord& record) {}
    virtual void OnContextBarControlRemoved(uint32_t id, ContextBarControl& control) {}
    virtual void OnStoryChanged() {}
    virtual bool CanUndo() { return true; }
    virtual bool CanRedo() { return true; }
    // In-process drag and drop of the program's own data over the view.
    virtual int OnDragEnter(const void* data, uint32_t keyState, CPoint point) { return 0; }
    virtual void OnDragLeave() {}
    virtual int OnDragOver(const void* data, uint32_t keyState, CPoint point) { return 0; }
    virtual bool OnDrop(const void* data, int effect, CPoint point) { return true; }
    // The private undo stack while it is active, else null; Undo and Redo
    // of the view then work on it.
    KendrelCmdStack* GetOwnCmdStack() override;
    bool AllowUndo() const override { return const_cast<Tool*>(this)->CanUndo(); }
    bool AllowRedo() const override { return const_cast<Tool*>(this)->CanRedo(); }

    // Feedback hiding nests across the view.
    void HideFeedback();
    void ShowFeedback();
    bool IsFeedbackHidden() const;
    // Sets the tool's cursor when it has one; answers whether it had.
    bool UpdateCursor();
    // Timer id 1000 belongs to the view.
    void SetTimer(uint32_t id, uint32_t milliseconds);
    void KillTimer(uint32_t id);
    // 514: released; 512: the pointer left the drag rectangle; 0: time ran out.
    int WaitForDragStart(uint32_t milliseconds);
    // Adds the control of a command to the "Context" toolbar; 0 starts a group.
    void UpdateContextBarControl(uint32_t id);
    void RemoveContextBarControls();
    void BeginOwnCmdStack(KendrelDoc* document);
    void EndOwnCmdStack();

    CPoint GetPressPoint() const { return m_pressPoint; }
    CPoint GetCurrentPoint() const { return m_currentPoint; }
    CPoint GetPreviousPoint() const { return m_previousPoint; }
    CPoint GetRightPressPoint() const { return m_rightPressPoint; }
    uint32_t GetRightPressFlags() const { return m_rightPressFlags; }
    uint32_t GetPressFlags() const { return m_pressFlags; }
    CPoint GetPressPaperPoint() const { return m_pressPaper; }
    CPoint GetCurrentPaperPoint() const { return m_currentPaper; }
    CPoint GetPreviousPaperPoint() const { return m_previousPaper; }

    static constexpr uint32_t kViewTimerId = 1000;
    static constexpr int kCursorHand = 21186;

protected:
    IToolWindow& Window() const;
    // The "Context" toolbar of the tool's view; null when it has none.
    ContextToolBar* GetContextToolBar() const;
    CPoint ToPaper(CPoint client) const;

    CPoint m_pressPoint;
    CPoint m_currentPoint;
    CPoint m_previousPoint;
    CPoint m_rightPressPoint;
    uint32_t m_rightPressFlags = 0;
    uint32_t m_pressFlags = 0;
    CPoint m_pressPaper;
    CPoint m_currentPaper;
    CPoint m_previousPaper;
    bool m_groupPending = false;
    std::unique_ptr<KendrelCmdStack> m_ownStack;
    bool m_ownStackActive = false;

private:
    ToolViewAdapter m_viewTool{*this};
};
