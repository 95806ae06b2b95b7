#pragma once
// Places ready-made page objects: a command (or a derived tool when it is
// made current) hands over the pending object, a click places it at its
// natural size (shrunk to fit the page) with its top-left corner at the
// click, a drag into the dragged rectangle. Each placement is one undoable
// insert. Several objects may wait in a queue; Ctrl at the release places
// them all into the same rectangle, Shift at the press keeps an unscaled
// copy pending for the next click. After the last object the view returns
// to its default tool.
#include "tools/rect/RectTool.h"

#include <deque>
#include <memory>
#include <string>

class Layer;
class ObjectPosition;

class PlacementTool : public RectTool {
    VT_DECLARE_DYNCREATE(PlacementTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr int kCursorPlace = 21160;
    static constexpr uint32_t kCmdCancelPlacement = 40149;

    PlacementTool();
    ~PlacementTool() override;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void Activate() override;
    void Deactivate() override;
    void AddContextBarControls() override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    // Pictures keep their proportions unless Shift is held; other objects
    // are held to a square while it is.
    void SnapDragPoint(CPoint& point) override;

    virtual void OnPlacementSized() {}
    virtual bool CanRepeatPlacement() { return true; }
    // Replaces (and deletes) what was pending.
    virtual void SetPendingObject(std::unique_ptr<DrawObject> object);
    // Pending when nothing is, else queued.
    virtual void AddPendingObject(std::unique_ptr<DrawObject> object);
    virtual DrawObject* GetPendingObject() const { return m_pending.get(); }
    // Sets the drag mode to 0 around the guide hover: a placement tool shows
    // guides but never picks one up.
    virtual void UpdateGuideHover(CPoint client);
    // Ends a drag without placing and deletes the pending object.
    virtual void CancelPlacement();
    // The pending object's natural size fitted into the page under the press.
    virtual CSize GetPlacementSize();
    virtual std::wstring GetToolName() const { return L"Object Place"; }

    // The undo name of the inserts (empty: the insert's own name).
    void SetCommandName(const std::wstring& name) { m_commandName = name; }
    size_t GetQueueLength() const { return m_queue.size(); }

protected:
    // The spread under the drag's start, and the drag rectangle on it.
    Spread* PressSpread();
    CRect PlacementRect(Spread* spread);

private:
    void OnCancelPlacement() { CancelEdit(); }

    bool m_repeat = false;
    std::deque<std::unique_ptr<DrawObject>> m_queue;
    std::unique_ptr<DrawObject> m_pending;
    std::wstring m_commandName;
};
