#pragma once
// Base of every command target of a view's chain and of every tool: binds
// the document and the view, and gives handlers the view's parts (selection,
// tile engine, current tool) in one place.
#include "platform/classlib/CCmdTarget.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/geometry/CPoint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BaseCmdTarget;
class DrawObject;
class KendrelDoc;
class KendrelView;
class LayerInfo;
class OCCmdStack;
class Selection;
class TileEngine;
namespace Story {
class CRoot;
}

// The view as its command targets see it. The page view implements it; the
// other views (site structure, studios, story editor) may too.
class ICmdTargetView {
public:
    virtual ~ICmdTargetView() = default;

    // The page view itself; null for a view that is no page view.
    virtual KendrelView* GetKendrelView() = 0;
    virtual Selection* GetSelection() const = 0;
    virtual TileEngine* GetTileEngine() const = 0;
    // The current tool (every tool is a command target); null when none.
    virtual BaseCmdTarget* GetCurrentTool() const = 0;
    // Selects through the view, so that it redraws and tells the tools.
    // addMode 0 replaces the selection, any other adds to it.
    virtual void SelectObject(DrawObject* object, int addMode) = 0;
    // Where the mouse pointer is, in pasteboard (paper) coordinates; false
    // when it cannot be told.
    virtual bool GetCursorPaperPoint(CPoint& paper) const = 0;
    // Makes the tool of the named class current (created on first use);
    // false when the view hosts no such tool.
    virtual bool SetToolByClass(const char* className) { return false; }
    virtual void SelectDefaultTool() {}
    // Makes the layer of these settings the current layer of the view's
    // current spread.
    virtual void SelectLayerOf(LayerInfo* info) {}
};

// The update record of a command-bar control. A split button shows (and
// runs) the command last chosen from its popup: its execute id.
class CCommandBarCmdUI : public CCmdUI {
public:
    explicit CCommandBarCmdUI(uint32_t nID = 0) : CCmdUI(nID) {}
    void SetTooltip(const std::wstring& text) { m_tooltip = text; }
    void SetDescription(const std::wstring& text) { m_description = text; }

    int m_executeId = 0;
    int m_iconId = 0;
    // The ids of the controls of the popup bar, for a split button.
    std::vector<uint32_t> m_popupIds;
    std::optional<std::wstring> m_tooltip;
    std::optional<std::wstring> m_description;
};

// What the undo commands ask of the current tool: a tool may keep a private
// stack while it is current, and may refuse undo or redo meanwhile.
class IToolUndo {
public:
    virtual ~IToolUndo() = default;
    virtual OCCmdStack* GetOwnCmdStack() { return nullptr; }
    virtual bool AllowUndo() const { return true; }
    virtual bool AllowRedo() const { return true; }
};

class BaseCmdTarget : public CCmdTarget {
    VT_DECLARE_DYNCREATE(BaseCmdTarget)
public:
    BaseCmdTarget() = default;
    ~BaseCmdTarget() override = default;
    BaseCmdTarget(const BaseCmdTarget&) = delete;
    BaseCmdTarget& operator=(const BaseCmdTarget&) = delete;

    // Stores both (either may be null) and runs the Init() hook. Called
    // again when the view rebinds its document. A class that overrides the
    // hook hides this one: call it through a BaseCmdTarget pointer.
    void Init(KendrelDoc* document, ICmdTargetView* view);

    // An update from a split button is looked up under the command it shows.
    bool OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo = nullptr) override;
    // Inside an update handler: a split button whose popup holds `id` shows
    // that command from now on. Anything else is left alone.
    static void SelectSplitButtonItem(CCmdUI* pCmdUI, uint32_t id);

    // Update hints of the active view, never hint 0. Empty here.
    virtual void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) {}

    KendrelDoc* GetDocument() const { return m_document; }
    ICmdTargetView* GetViewHost() const { return m_view; }
    KendrelView* GetView() const;
    TileEngine* GetTileEngine() const;
    Selection* GetSelection() const;
    DrawObject* GetSingleSelectedObject() const;
    BaseCmdTarget* GetCurrentTool() const;
    Story::CRoot* GetStoryRoot() const;
    // Classes of higher modules are known here by name only: the object's
    // class or one of its bases has that name.
    static bool IsObjectOfClass(const CObject* object, const char* className);
    // The current tool is of the named class (or derives from it).
    bool IsCurrentToolOf(const char* className) const;

    // With the select tool current: several objects, a grouped selection or
    // one group. True with any other tool.
    bool SelectionIsGroupLike() const;
    // An object other than an inner spread lies under the mouse pointer.
    bool IsObjectUnderCursor() const;
    // One selected object whose parent is a 3-D object: selects the parent.
    void SelectEnclosingThreeDObject();
    // Drops the selected objects whose inner spread is selected as well.
    void DeselectInnerSpreadChildren();

protected:
    // Hook run after binding.
    virtual void Init() {}

private:
    KendrelDoc* m_document = nullptr;
    ICmdTargetView* m_view = nullptr;
};
