#include "app/gui/PageNumberPane.h"

#include "document/core/KendrelDoc.h"
#include "platform/classlib/CCmdUI.h"
#include "view/KendrelView.h"
#include "view/PageNumberEntry.h"
#include "view/ViewCmdTarget.h"

#include <wx/arrstr.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

PageNumberPane::PageNumberPane(wxStatusBar* bar, int field) : m_bar(bar), m_field(field)
{
    if (m_bar)
        m_bar->Bind(wxEVT_LEFT_DCLICK, &PageNumberPane::OnDoubleClick, this);
}

PageNumberPane::~PageNumberPane()
{
    if (m_bar)
        m_bar->Unbind(wxEVT_LEFT_DCLICK, &PageNumberPane::OnDoubleClick, this);
    if (m_edit)
        m_edit->Destroy();
}

void PageNumberPane::Update(KendrelView* view)
{
    if (view != m_view && m_edit)
        EndEdit(false);
    m_view = view;
    if (!m_bar || m_edit)
        return;
    CCmdUI ui(ViewCmdTarget::kCmdPagePane);
    if (view)
        view->OnCmdMsg(ViewCmdTarget::kCmdPagePane, CN_UPDATE_COMMAND_UI, &ui);
    const wxString text = ui.m_text ? wxString(*ui.m_text) : wxString();
    if (m_bar->GetStatusText(m_field) != text)
        m_bar->SetStatusText(text, m_field);
}

bool PageNumberPane::BeginEdit()
{
    KendrelDoc* document = m_view ? m_view->GetDocument() : nullptr;
    if (!m_bar || !document)
        return false;
    if (m_edit)
        return true;
    wxRect field;
    m_bar->GetFieldRect(m_field, field);
    m_edit = new wxTextCtrl(m_bar, wxID_ANY, m_bar->GetStatusText(m_field), field.GetPosition(), field.GetSize(),
                            wxTE_PROCESS_ENTER);
    wxArrayString names;
    for (const auto& [name, page] : PageNumberEntry::NamedPages(*document))
        names.Add(wxString(name));
    m_edit->AutoComplete(names);
    m_edit->SelectAll();
    m_edit->SetFocus();
    m_edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { CallAfter([this] { EndEdit(true); }); });
    m_edit->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            CallAfter([this] { EndEdit(false); });
        else
            event.Skip();
    });
    m_edit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        CallAfter([this] { EndEdit(false); });
        event.Skip();
    });
    return true;
}

bool PageNumberPane::EndEdit(bool commit)
{
    if (!m_edit)
        return false;
    const std::wstring typed = m_edit->GetValue().ToStdWstring();
    wxTextCtrl* edit = m_edit;
    m_edit = nullptr;
    edit->Destroy();
    KendrelDoc* document = m_view ? m_view->GetDocument() : nullptr;
    int page = 0;
    if (commit && document)
        page = PageNumberEntry::PageOf(typed, PageNumberEntry::NamedPages(*document), document->GetPageCount());
    if (page > 0)
        m_view->GoToPage(page);
    Update(m_view);
    return page > 0;
}

void PageNumberPane::OnDoubleClick(wxMouseEvent& event)
{
    wxRect field;
    if (m_bar->GetFieldRect(m_field, field) && field.Contains(event.GetPosition()))
        BeginEdit();
    else
        event.Skip();
}
