#pragma once
// Base of every command target of a view's chain and of every tool: binds
// the document and the view, and gives handlers the view's parts (selection,
// tile engine, current tool) in one place.
#include "platform/classlib/CCmdTarget.h"
#include "platform/geometry/CPoint.h"

#include <cstdint>

class BaseCmdTarget;
class DrawObject;
class KendrelDoc;
class KendrelView;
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
    // addMode as the view's own select operation takes it (0 replaces).
    virtual void SelectObject(DrawObject* object, int addMode) = 0;
    // Where the mouse pointer is, in pasteboard (paper) coordinates; false
    // when it cannot be told.
    virtual bool GetCursorPaperPoint(CPoint& paper) const = 0;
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
