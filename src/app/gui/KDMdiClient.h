#pragma once
// The main frame's document area: one tab per open document, each holding
// the document's view window.
#include <wx/aui/auibook.h>

#include <functional>
#include <vector>

class KendrelDoc;

class KDMdiClient : public wxAuiNotebook {
public:
    // `closeRequested` is asked when the user closes a tab; the frame closes
    // the document (which may ask to save it).
    KDMdiClient(wxWindow* parent, std::function<void(KendrelDoc*)> closeRequested);

    // Shows the document in a new tab, or brings its tab forward.
    void ShowDocument(KendrelDoc* document);
    void RemoveDocument(KendrelDoc* document);
    KendrelDoc* GetActiveDocument() const;
    wxWindow* GetActiveViewWindow() const;
    std::vector<KendrelDoc*> GetDocuments() const;
    std::vector<wxWindow*> GetViewWindows() const;
    // The document a view window shows, or null.
    KendrelDoc* DocumentOfView(const wxWindow* view) const;
    int FindDocument(const KendrelDoc* document) const;
    // Names the tabs after their documents again.
    void UpdateTabTitles();
    // The tab row shows or hides.
    void ShowTabs(bool show);

private:
    std::function<void(KendrelDoc*)> m_closeRequested;
};
