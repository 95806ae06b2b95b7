#pragma once
// The page view as the document client's window for a document, and the
// view's chain of command targets as the frame's next command target.
#include "app/gui/IDocumentViewFactory.h"
#include "platform/classlib/CCmdTarget.h"

class KendrelView;

class PageViewFactory : public IDocumentViewFactory {
public:
    wxWindow* CreateViewWindow(wxWindow* parent, KendrelDoc& document) override;
    // The page view shown by a window the factory made, or null.
    static KendrelView* ViewOf(wxWindow* window);
};

// Hands commands and their update requests to a page view.
class PageViewCmdTarget : public CCmdTarget {
public:
    void SetView(KendrelView* view) { m_view = view; }
    KendrelView* GetView() const { return m_view; }
    bool OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo = nullptr) override;

private:
    KendrelView* m_view = nullptr;
};
