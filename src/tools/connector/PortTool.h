#pragma once
// Edits the connection points of one object, the tool's target (shown with
// a dashed outline and all its ports instead of being selected): a click
// adds a user port, a drag moves one, Delete removes the chosen one, and a
// click on another object makes that the target. Each change is one undo
// step; fixed ports stay as their kind gives them.
#include "tools/MouseTool.h"

#include <memory>

class Port;
class PortCmd;
class Selection;

class PortTool : public MouseTool {
    VT_DECLARE_DYNCREATE(PortTool)
public:
    enum : int { kOverOtherObject = 8, kOverFixedPort = 9, kOverUserPort = 10 };
    static constexpr int kCursorPlain = 23017, kCursorFixedPort = 23001, kCursorUserPort = 23000;
    static constexpr uint32_t kVkDelete = 0x2E;
    // Client pixels each side of a port that hit it.
    static constexpr int kHitHalfSide = 3;

    PortTool();
    ~PortTool() override;

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetCursor(int& cursor) override;
    void OnLButtonDown(uint32_t flags, CPoint point) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void Activate() override;
    void Deactivate() override;
    // The selection is empty by design while the tool edits its target.
    void OnSelectionCleared() override {}
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    void OnDragMove(uint32_t flags) override;

    DrawObject* GetTarget() const;
    Port* GetSelectedPort() const { return m_selectedPort; }
    // Classifies the client point: another object, a fixed or a user port of the target.
    void HitTestPorts(CPoint client);

private:
    void SetTarget(DrawObject* object);
    DrawObject* TopObjectAt(CPoint paper) const;
    // The port's place and its hit square, in view coordinates.
    CPoint PortInView(const Port& port) const;
    CRect HitSquare(const Port& port) const;
    CPoint Snapped(CPoint paper) const;
    CPoint ToTarget(CPoint paper) const;
    void Run(PortCmd* command);
    void DrawPort(OrvelGDI::CRenderContext& rc, const Port& port, uint32_t colour) const;

    std::unique_ptr<Selection> m_target;
    Port* m_hoverPort = nullptr;
    Port* m_selectedPort = nullptr;
    Port* m_draggedPort = nullptr;
    CPoint m_grabOffset;
    bool m_leaving = false;   // giving the target back to the selection
    bool m_portMoved = false; // the dragged port left its place during this press
};
