#pragma once
// How the document client gets the window that shows a document: the page
// view registers a factory; until one is registered a document shows on a
// plain page-coloured pane.
class KendrelDoc;
class wxWindow;

class IDocumentViewFactory {
public:
    virtual ~IDocumentViewFactory() = default;
    // A new window on the document, a child of `parent`; null to use the plain pane.
    virtual wxWindow* CreateViewWindow(wxWindow* parent, KendrelDoc& document) = 0;
};

// The factory the document client uses; not owned, null for none.
void SetDocumentViewFactory(IDocumentViewFactory* factory);
IDocumentViewFactory* GetDocumentViewFactory();
