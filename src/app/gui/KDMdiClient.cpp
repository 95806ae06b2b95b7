#include "app/gui/KDMdiClient.h"

#include "app/frame/FrameRules.h"
#include "app/gui/IDocumentViewFactory.h"
#include "document/core/KendrelDoc.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace {

IDocumentViewFactory* g_factory = nullptr;

// A tab's page: the document and its view window.
class DocumentPage : public wxPanel {
public:
    DocumentPage(wxWindow* parent, KendrelDoc* document) : wxPanel(parent, wxID_ANY), m_document(document)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        wxWindow* view = g_factory ? g_factory->CreateViewWindow(this, *document) : nullptr;
        if (!view) {
            view = new wxPanel(this, wxID_ANY);
            view->SetBackgroundColour(wxColour(128, 128, 128));
        }
        m_view = view;
        sizer->Add(view, 1, wxEXPAND);
        SetSizer(sizer);
    }
    KendrelDoc* GetDocument() const { return m_document; }
    wxWindow* GetView() const { return m_view; }

private:
    KendrelDoc* m_document;
    wxWindow* m_view = nullptr;
};

} // namespace

void SetDocumentViewFactory(IDocumentViewFactory* factory)
{
    g_factory = factory;
}

IDocumentViewFactory* GetDocumentViewFactory()
{
    return g_factory;
}

KDMdiClient::KDMdiClient(wxWindow* parent, std::function<void(KendrelDoc*)> closeRequested)
    : wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                    wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_CLOSE_ON_ACTIVE_TAB |
                        wxAUI_NB_WINDOWLIST_BUTTON),
      m_closeRequested(std::move(closeRequested))
{
    SetName("DocumentClient");
    // Closing a tab closes its document through the frame, which may ask to save.
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [this](wxAuiNotebookEvent& event) {
        event.Veto();
        auto* page = dynamic_cast<DocumentPage*>(GetPage(static_cast<size_t>(event.GetSelection())));
        if (page && m_closeRequested)
            CallAfter([this, document = page->GetDocument()] { m_closeRequested(document); });
    });
}

int KDMdiClient::FindDocument(const KendrelDoc* document) const
{
    for (size_t i = 0; i < GetPageCount(); ++i) {
        auto* page = dynamic_cast<DocumentPage*>(GetPage(i));
        if (page && page->GetDocument() == document)
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

void KDMdiClient::ShowDocument(KendrelDoc* document)
{
    if (!document)
        return;
    int index = FindDocument(document);
    if (index == wxNOT_FOUND) {
        AddPage(new DocumentPage(this, document), wxString(FrameRules::DisplayTitle(document->GetTitle(), document->IsModified())), true);
        index = static_cast<int>(GetPageCount()) - 1;
    }
    SetSelection(static_cast<size_t>(index));
}

void KDMdiClient::RemoveDocument(KendrelDoc* document)
{
    const int index = FindDocument(document);
    if (index != wxNOT_FOUND)
        DeletePage(static_cast<size_t>(index));
}

KendrelDoc* KDMdiClient::GetActiveDocument() const
{
    const int selection = GetSelection();
    if (selection == wxNOT_FOUND)
        return nullptr;
    auto* page = dynamic_cast<DocumentPage*>(GetPage(static_cast<size_t>(selection)));
    return page ? page->GetDocument() : nullptr;
}

wxWindow* KDMdiClient::GetActiveViewWindow() const
{
    const int selection = GetSelection();
    if (selection == wxNOT_FOUND)
        return nullptr;
    auto* page = dynamic_cast<DocumentPage*>(GetPage(static_cast<size_t>(selection)));
    return page ? page->GetView() : nullptr;
}

std::vector<KendrelDoc*> KDMdiClient::GetDocuments() const
{
    std::vector<KendrelDoc*> documents;
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<DocumentPage*>(GetPage(i)))
            documents.push_back(page->GetDocument());
    return documents;
}

std::vector<wxWindow*> KDMdiClient::GetViewWindows() const
{
    std::vector<wxWindow*> views;
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<DocumentPage*>(GetPage(i)))
            views.push_back(page->GetView());
    return views;
}

KendrelDoc* KDMdiClient::DocumentOfView(const wxWindow* view) const
{
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<DocumentPage*>(GetPage(i)); page && page->GetView() == view)
            return page->GetDocument();
    return nullptr;
}

void KDMdiClient::UpdateTabTitles()
{
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<DocumentPage*>(GetPage(i))) {
            const wxString title(FrameRules::DisplayTitle(page->GetDocument()->GetTitle(), page->GetDocument()->IsModified()));
            if (GetPageText(i) != title)
                SetPageText(i, title);
        }
}

void KDMdiClient::ShowTabs(bool show)
{
    SetTabCtrlHeight(show ? -1 : 0);
}
