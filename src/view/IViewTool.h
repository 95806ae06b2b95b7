#pragma once
// What the page view asks of its current tool. The tool classes live above
// the view; each implements this, and every operation has a do-nothing
// default so a tool overrides only what it cares about. Points are client
// pixels; a tool maps them to paper with KendrelView::ClientToPaper.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "view/ViewMenuItem.h"

#include <cstdint>
#include <string>

class BaseCmdTarget;
class CObject;
class KendrelDoc;
class KendrelView;
class Tool;
namespace OrvelGDI {
class CRenderContext;
}

class IViewTool {
public:
    virtual ~IViewTool() = default;

    // The tool class behind the interface; its command target for routing.
    virtual Tool* AsTool() = 0;
    virtual BaseCmdTarget* AsCmdTarget() = 0;

    // Binds the tool to the view's document and view before activation.
    virtual void InitTarget(KendrelDoc* /*document*/, KendrelView* /*view*/) {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void DeactivateKeepSelection() { Deactivate(); }
    // Whether a temporary switch back (RestoreTool) may keep this tool.
    virtual bool StaysAsTemporaryTool() const { return false; }

    // Mouse: flags are the button and modifier bits of ViewEvents.h.
    virtual void OnMouseMove(uint32_t /*flags*/, CPoint /*point*/) {}
    virtual void OnMouseLeave() {}
    virtual void OnLButtonDown(uint32_t /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonUp(uint32_t /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonDblClk(uint32_t /*flags*/, CPoint /*point*/) {}
    virtual void OnMButtonDown(uint32_t /*flags*/, CPoint /*point*/) {}
    virtual void OnMButtonUp(uint32_t /*flags*/, CPoint /*point*/) {}
    virtual void OnRButtonDown(uint32_t /*flags*/, CPoint /*point*/) {}
    virtual void OnRButtonUp(uint32_t /*flags*/, CPoint /*point*/) {}
    // delta in wheel units, 120 to a notch.
    virtual void OnMouseWheel(uint32_t /*flags*/, CPoint /*point*/, double /*delta*/) {}
    // True when the tool set the cursor itself.
    virtual bool OnSetCursor() { return false; }
    virtual void UpdateCursor() {}

    // Keys: the key or character code, the repeat count and the key flags.
    virtual void OnKeyDown(uint32_t /*key*/, uint32_t /*repeat*/, uint32_t /*flags*/) {}
    virtual void OnKeyUp(uint32_t /*key*/, uint32_t /*repeat*/, uint32_t /*flags*/) {}
    virtual void OnSysKeyDown(uint32_t /*key*/, uint32_t /*repeat*/, uint32_t /*flags*/) {}
    virtual void OnSysKeyUp(uint32_t /*key*/, uint32_t /*repeat*/, uint32_t /*flags*/) {}
    virtual void OnChar(uint32_t /*ch*/, uint32_t /*repeat*/, uint32_t /*flags*/) {}
    virtual void OnSysChar(uint32_t /*ch*/, uint32_t /*repeat*/, uint32_t /*flags*/) {}

    virtual void OnTimer(int /*id*/) {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnCancel() {}
    // The status-bar text; only what follows its last line feed is shown.
    virtual std::wstring GetStatusText() { return {}; }

    // Feedback is drawn over the page into a transparent overlay whose
    // transform maps paper to client pixels.
    virtual void DrawFeedback(OrvelGDI::CRenderContext& /*overlay*/) {}
    virtual void HideFeedback() {}
    virtual void ShowFeedback() {}
    virtual void OnInvalidate() {}
    virtual bool IsDragging() const { return false; }

    // The selection-change bracket and its outcome.
    virtual void OnBeginSelectionChange() {}
    virtual void OnEndSelectionChange() {}
    virtual void OnSelectionUnchanged() {}
    virtual void OnSelectionChanged(bool /*reset*/, bool /*force*/) {}
    virtual void OnActivateView(bool /*activate*/, KendrelView* /*activated*/, KendrelView* /*deactivated*/) {}
    virtual void OnCommandStateChanged() {}
    // Update hints, after the view and its command targets had them.
    virtual void OnUpdate(KendrelView* /*sender*/, int /*hint*/, CObject* /*object*/) {}

    // A paper position the tool offers to others (snapping, rulers).
    virtual bool QueryToolPosition(CPoint& /*position*/) { return false; }
    // Lets the tool move a zoom target rectangle (paper) to keep its work in view.
    virtual void AdjustZoomRect(CRect& /*rect*/) {}
    // The popup menu's name at a client point; empty for the view's own
    // menu, kNoMenu for none at all.
    static constexpr const wchar_t* kNoMenu = L"<none>";
    virtual std::wstring GetPopupMenu(CPoint /*point*/) { return {}; }
    // Where the keyboard's menu opens (client pixels); false leaves it to the view.
    virtual bool GetKeyboardMenuPoint(CPoint& /*client*/) { return false; }
    // Removes, greys or inserts entries of a menu the tool named.
    virtual void AdjustPopupMenu(const std::wstring& /*menu*/, std::vector<ViewMenuItem>& /*items*/) {}

    // Drags from outside the view: a tool that takes them answers the
    // drop effect (ViewEvents.h) itself.
    virtual bool TakesDrags() const { return false; }
    virtual int OnDragEnter(CPoint /*point*/, uint32_t /*keys*/) { return 0; }
    virtual int OnDragOver(CPoint /*point*/, uint32_t /*keys*/) { return 0; }
    virtual int OnDrop(CPoint /*point*/, uint32_t /*keys*/) { return 0; }
    virtual void OnDragLeave() {}
};
