#include "ui/gui/InsertSymbolDlg.h"

#include "ui/gui/SymbolHistoryCtrl.h"
#include "ui/gui/SymbolPickerCtrl.h"
#include "ui/symbols/SymbolHistoryList.h"
#include "ui/symbols/UnicodeBlocks.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fontenum.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// What every dialog of the process shares.
struct SymbolState {
    InsertSymbol last;
    bool large = false;
};

SymbolState& State()
{
    static SymbolState state;
    return state;
}

} // namespace

InsertSymbolDlg::InsertSymbolDlg(wxWindow* parent, Inserter inserter)
    : wxDialog(parent, wxID_ANY, L"Insert Symbol", wxDefaultPosition, wxSize(560, 460),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_inserter(std::move(inserter))
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    m_fonts = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, faces);
    m_subsets = new wxChoice(this, wxID_ANY);
    m_picker = new SymbolPickerCtrl(this);
    m_picker->SetMinSize(wxSize(-1, 200));
    m_history = new SymbolHistoryCtrl(this);
    m_history->SetMinSize(wxSize(-1, 38));
    m_name = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_large = new wxCheckBox(this, wxID_ANY, L"Show &Large Characters");
    m_code = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(90, -1), wxTE_PROCESS_ENTER);
    auto* go = new wxButton(this, wxID_ANY, L"&Go");
    m_insert = new wxButton(this, wxID_ANY, L"&Insert");
    auto* close = new wxButton(this, wxID_CANCEL, L"Close");
    m_history->SetCellSize(32);

    auto* top = new wxFlexGridSizer(2, 4, 6);
    top->AddGrowableCol(1);
    top->Add(new wxStaticText(this, wxID_ANY, L"&Font:"), 0, wxALIGN_CENTER_VERTICAL);
    top->Add(m_fonts, 1, wxEXPAND);
    top->Add(new wxStaticText(this, wxID_ANY, L"&Subset:"), 0, wxALIGN_CENTER_VERTICAL);
    top->Add(m_subsets, 1, wxEXPAND);
    auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
    codeRow->Add(new wxStaticText(this, wxID_ANY, L"&Character Code:\n(Hexadecimal)"), 0, wxALIGN_CENTER_VERTICAL);
    codeRow->Add(m_code, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    codeRow->Add(go, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    codeRow->AddStretchSpacer();
    codeRow->Add(m_large, 0, wxALIGN_CENTER_VERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_insert, 0, wxRIGHT, 6);
    buttons->Add(close);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, 8);
    sizer->Add(m_picker, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(m_history, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(m_name, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(codeRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    SetEscapeId(wxID_CANCEL);

    m_fonts->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyFont(); });
    m_subsets->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        SelectSubset(static_cast<int>(reinterpret_cast<intptr_t>(m_subsets->GetClientData(
            static_cast<unsigned>(e.GetSelection())))));
    });
    m_picker->onSelect = [this](const InsertSymbol& s) { OnSymbolSelected(s); };
    m_picker->onInsert = [this](const InsertSymbol& s) { Insert(s, false); };
    m_history->onSelect = [this](const InsertSymbol& s) { OnSymbolSelected(s); };
    m_history->onInsert = [this](const InsertSymbol& s) { Insert(s, true); };
    auto onGo = [this](wxCommandEvent&) { GoOrWarn(); };
    go->Bind(wxEVT_BUTTON, onGo);
    m_code->Bind(wxEVT_TEXT_ENTER, onGo);
    m_insert->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsertClicked(); });
    m_large->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetLargeCharacters(m_large->GetValue()); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        if (IsModal())
            e.Skip();
        else
            Hide();
    });

    SetLargeCharacters(State().large);
    m_insert->Enable(false);
    const InsertSymbol& last = State().last;
    SetFontByName(last.face.empty() ? std::wstring(L"DejaVu Serif") : last.face);
    if (last.code != 0)
        m_picker->SelectCode(last.code);
    CentreOnParent();
}

bool InsertSymbolDlg::Choose(wxWindow* parent, InsertSymbol& symbol)
{
    if (!symbol.IsEmpty() || !symbol.face.empty())
        State().last = symbol;
    InsertSymbolDlg dialog(parent);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    symbol = dialog.GetResult();
    return true;
}

void InsertSymbolDlg::SetFontByName(const std::wstring& face)
{
    int found = wxNOT_FOUND;
    for (unsigned i = 0; i < m_fonts->GetCount() && found == wxNOT_FOUND; ++i)
        if (m_fonts->GetString(i).IsSameAs(wxString(face), false))
            found = static_cast<int>(i);
    m_fonts->SetSelection(found);
    ApplyFont();
}

void InsertSymbolDlg::ApplyFont()
{
    const int selected = m_fonts->GetSelection();
    const std::wstring face = selected == wxNOT_FOUND ? std::wstring() : m_fonts->GetString(static_cast<unsigned>(selected)).ToStdWstring();
    if (face == m_picker->GetFace() && !face.empty())
        return;
    m_picker->SetFace(face);
    m_subsets->Clear();
    const auto blocks = UnicodeBlocks::All();
    for (size_t b = 0; b < blocks.size(); ++b)
        if (m_picker->GetCoverage().CountInBlock(static_cast<int>(b)) > 0)
            m_subsets->Append(blocks[b].name, reinterpret_cast<void*>(static_cast<intptr_t>(b)));
    if (m_subsets->GetCount() > 0) {
        m_subsets->SetSelection(0);
        SelectSubset(static_cast<int>(reinterpret_cast<intptr_t>(m_subsets->GetClientData(0))));
    }
}

void InsertSymbolDlg::SelectSubset(int block)
{
    m_picker->SelectCode(UnicodeBlocks::First(block));
}

void InsertSymbolDlg::OnSymbolSelected(const InsertSymbol& symbol)
{
    m_code->ChangeValue(symbol.GetCodeText());
    m_name->SetLabel(symbol.code != 0 ? UnicodeCharName(symbol.code) : std::wstring());
    const int block = symbol.code != 0 ? UnicodeBlocks::Find(symbol.code) : -1;
    m_subsets->SetSelection(wxNOT_FOUND);
    for (unsigned i = 0; i < m_subsets->GetCount(); ++i)
        if (static_cast<int>(reinterpret_cast<intptr_t>(m_subsets->GetClientData(i))) == block)
            m_subsets->SetSelection(static_cast<int>(i));
    m_insert->Enable(!symbol.IsEmpty());
}

bool InsertSymbolDlg::Go(const wxString& text)
{
    const auto typed = InsertSymbol::ParseCodeText(text.ToStdWstring(), false);
    // Without a glyph map a glyph index names no character.
    if (!typed || typed->glyph)
        return false;
    m_picker->SelectCode(static_cast<char16_t>(typed->value));
    m_picker->SetFocus();
    return true;
}

void InsertSymbolDlg::GoOrWarn()
{
    if (!Go(m_code->GetValue()))
        wxMessageBox(L"Enter a valid Unicode character code in hexadecimal from 0000 to FFFF", L"Insert Symbol",
                     wxOK | wxICON_WARNING, this);
}

void InsertSymbolDlg::OnInsertClicked()
{
    if (m_code->HasFocus()) {
        GoOrWarn();
        return;
    }
    InsertSymbol symbol;
    if (m_history->HasFocus() && m_history->GetSelectedSymbol(symbol))
        Insert(symbol, true);
    else if (m_picker->GetSelectedSymbol(symbol))
        Insert(symbol, false);
}

void InsertSymbolDlg::Insert(const InsertSymbol& symbol, bool fromHistory)
{
    if (symbol.IsEmpty())
        return;
    if (!m_inserter) {
        State().last = symbol;
        m_result = symbol;
        SymbolHistoryList::Shared().Add(symbol);
        if (IsModal())
            EndModal(wxID_OK);
        return;
    }
    // The strip keeps its order when a symbol is taken from it.
    if (m_inserter(symbol) && !fromHistory) {
        SymbolHistoryList::Shared().Add(symbol);
        m_history->LayOutCells();
    }
}

void InsertSymbolDlg::SetLargeCharacters(bool on)
{
    State().large = on;
    m_large->SetValue(on);
    m_picker->SetCellSize(on ? 64 : 32);
}
