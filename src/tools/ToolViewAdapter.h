#pragma once
// How the page view reaches a tool: the view's tool interface, answered by
// each tool through this adapter so that the tool's own operations keep
// their names and arguments (wheel notches, the cancel command, feedback
// levels, selection brackets) without clashing with the command-target base.
#include "view/IViewTool.h"

class Tool;

class ToolViewAdapter final : public IViewTool {
public:
    explicit ToolViewAdapter(Tool& tool) : m_tool(tool) {}

    Tool* AsTool() override;
    BaseCmdTarget* AsCmdTarget() override;
    void InitTarget(KendrelDoc* document, KendrelView* view) override;
    void Activate() override;
    void Deactivate() override;
    bool StaysAsTemporaryTool() const override;

    void OnMouseMove(uint32_t flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(uint32_t flags, CPoint point) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void OnLButtonDblClk(uint32_t flags, CPoint point) override;
    void OnMButtonDown(uint32_t flags, CPoint point) override;
    void OnMButtonUp(uint32_t flags, CPoint point) override;
    void OnRButtonDown(uint32_t flags, CPoint point) override;
    void OnRButtonUp(uint32_t flags, CPoint point) override;
    void OnMouseWheel(uint32_t flags, CPoint point, double delta) override;
    bool OnSetCursor() override;
    void UpdateCursor() override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnSysKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnChar(uint32_t ch, uint32_t repeat, uint32_t flags) override;
    void OnSysChar(uint32_t ch, uint32_t repeat, uint32_t flags) override;
    void OnTimer(int id) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnCancel() override;
    std::wstring GetStatusText() override;
    void DrawFeedback(OrvelGDI::CRenderContext& overlay) override;
    void HideFeedback() override;
    void ShowFeedback() override;
    void OnInvalidate() override;
    bool IsDragging() const override;
    void OnBeginSelectionChange() override;
    void OnEndSelectionChange() override;
    void OnSelectionUnchanged() override;
    void OnSelectionChanged(bool reset, bool force) override;
    void OnActivateView(bool activate, KendrelView* activated, KendrelView* deactivated) override;
    void OnCommandStateChanged() override;
    void OnUpdate(KendrelView* sender, int hint, CObject* object) override;
    std::wstring GetPopupMenu(CPoint point) override;
    void AdjustPopupMenu(const std::wstring& menu, std::vector<ViewMenuItem>& items) override;
    bool GetKeyboardMenuPoint(CPoint& client) override;
    int OnDragEnter(CPoint point, uint32_t keys) override;
    int OnDragOver(CPoint point, uint32_t keys) override;
    int OnDrop(CPoint point, uint32_t keys) override;
    void OnDragLeave() override;

private:
    Tool& m_tool;
};
