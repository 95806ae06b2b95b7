#include "app/tables/gui/TableFontPage.h"

#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The sizes the size box lists, in points.
const double kFontPageSizes[] = {1, 2, 4, 6, 7, 8, 9, 10, 10.5, 11, 12, 13, 14, 18, 24, 30, 36, 72, 120, 160, 200, 250};

wxArrayString Entries(std::initializer_list<const char*> texts)
{
    wxArrayString out;
    for (const char* text : texts)
        out.Add(text);
    return out;
}

// A colour in the engine's blue-green-red order.
uint32_t PackedColour(const wxColour& c)
{
    return static_cast<uint32_t>(c.Red() | (c.Green() << 8) | (c.Blue() << 16));
}

} // namespace

TableFontPage::TableFontPage(wxWindow* parent) : wxPanel(parent, wxID_ANY), m_values(new CellFontValues(nullptr))
{
    wxArrayString fonts = wxFontEnumerator::GetFacenames();
    fonts.Sort();
    m_font = new wxComboBox(this, kFont, "", wxDefaultPosition, wxSize(200, -1), fonts);
    wxArrayString sizes;
    for (double size : kFontPageSizes)
        sizes.Add(wxString::FromCDouble(size));
    m_size = new wxComboBox(this, kSize, "", wxDefaultPosition, wxDefaultSize, sizes);
    m_position = new wxChoice(this, kPosition, wxDefaultPosition, wxDefaultSize,
                              Entries({"(none)", "Subscript", "Superscript"}));
    m_caps = new wxChoice(this, kCaps, wxDefaultPosition, wxDefaultSize,
                          Entries({"(none)", "Small CAPS", "All CAPS"}));
    m_style = new wxChoice(this, kStyle, wxDefaultPosition, wxDefaultSize,
                           Entries({"Regular", "Bold", "Italic", "Bold Italic"}));
    m_strike = new wxChoice(this, kStrike, wxDefaultPosition, wxDefaultSize, Entries({"(none)", "Single"}));
    m_underline = new wxCheckBox(this, kUnderline, "Single u&nderline", wxDefaultPosition, wxDefaultSize,
                                 wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    const std::pair<const char*, wxWindow*> rows[] = {{"&Font:", m_font},         {"Si&ze:", m_size},
                                                      {"&Position:", m_position}, {"&Uppercase:", m_caps},
                                                      {"&Style:", m_style},       {"S&trikethru:", m_strike}};
    for (const auto& [label, control] : rows) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 0, wxEXPAND);
    }
    auto* colours = new wxFlexGridSizer(3, 6, 8);
    const char* colourLabels[2] = {"Text colour:", "Highlight colour:"};
    const int colourIds[2] = {kTextColour, kHighlight};
    for (int kind = 0; kind < 2; ++kind) {
        m_colours[kind] = new wxColourPickerCtrl(this, colourIds[kind], *wxBLACK);
        m_noColours[kind] = new wxCheckBox(this, wxID_ANY, "None");
        colours->Add(new wxStaticText(this, wxID_ANY, colourLabels[kind]), 0, wxALIGN_CENTER_VERTICAL);
        colours->Add(m_colours[kind]);
        colours->Add(m_noColours[kind], 0, wxALIGN_CENTER_VERTICAL);
        const auto which = static_cast<CellFontValues::ColourKind>(kind);
        m_colours[kind]->Bind(wxEVT_COLOURPICKER_CHANGED, [this, which](wxColourPickerEvent& e) {
            ChooseColour(which, PackedColour(e.GetColour()));
        });
        m_noColours[kind]->Bind(wxEVT_CHECKBOX, [this, which](wxCommandEvent& e) {
            ChooseColour(which, e.IsChecked() ? std::nullopt
                                              : std::optional<uint32_t>(PackedColour(m_colours[which]->GetColour())));
        });
    }
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(grid, 0, wxALL, 8);
    all->Add(m_underline, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    all->Add(colours, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(all);

    m_font->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ChooseFont(m_font->GetValue()); });
    m_font->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // Typed text counts once it names a listed font.
        const int found = m_font->FindString(m_font->GetValue(), false);
        if (found != wxNOT_FOUND)
            m_values->SetFontName(m_font->GetString(static_cast<unsigned>(found)).ToStdWstring());
    });
    m_size->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { EnterSize(m_size->GetValue()); });
    m_size->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        EnterSize(m_size->GetValue());
        e.Skip();
    });
    m_position->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChoosePosition(m_position->GetSelection()); });
    m_caps->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseCaps(m_caps->GetSelection()); });
    m_style->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseStyle(m_style->GetSelection()); });
    m_strike->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseStrike(m_strike->GetSelection()); });
    m_underline->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ClickUnderline(); });
    ShowValues();
}

TableFontPage::~TableFontPage() = default;

void TableFontPage::SetGlyphAtts(const Story::CGlyphAttsDelta* atts)
{
    m_values = std::make_unique<CellFontValues>(atts);
    ShowValues();
}

void TableFontPage::SetParaAtts(const Story::CParaAttsDelta* atts)
{
    m_para = Kernel::CPtr<Story::CParaAttsDelta>(atts ? new Story::CParaAttsDelta(*atts) : new Story::CParaAttsDelta);
}

bool TableFontPage::GetVAlign(int& align) const
{
    if (!m_vAlign)
        return false;
    align = *m_vAlign;
    return true;
}

void TableFontPage::ChooseFont(const wxString& name)
{
    m_values->SetFontName(name.ToStdWstring());
    ShowValues();
}

void TableFontPage::EnterSize(const wxString& text)
{
    double points = 0;
    const wxString trimmed = wxString(text).Strip(wxString::both);
    if (trimmed.empty() || !trimmed.ToCDouble(&points))
        m_values->SetSize(std::nullopt);
    else
        m_values->SetSize(points);
    ShowValues();
}

void TableFontPage::ChoosePosition(int entry)
{
    m_values->SetPosition(entry);
}

void TableFontPage::ChooseCaps(int entry)
{
    m_values->SetCaps(entry);
}

void TableFontPage::ChooseStyle(int entry)
{
    if (entry >= CellFontValues::kRegular && entry <= CellFontValues::kBoldItalic)
        m_values->SetStyle(static_cast<CellFontValues::Style>(entry));
}

void TableFontPage::ChooseStrike(int entry)
{
    if (entry == 0 || entry == 1)
        m_values->SetStrikethrough(entry == 1);
}

void TableFontPage::ClickUnderline()
{
    m_values->ClickUnderline();
    ShowValues();
}

void TableFontPage::ChooseColour(CellFontValues::ColourKind kind, std::optional<uint32_t> colour)
{
    m_values->SetColour(kind, colour);
    ShowValues();
}

void TableFontPage::ShowValues()
{
    for (int kind = 0; kind < 2; ++kind) {
        const std::optional<uint32_t> colour = m_values->GetColour(static_cast<CellFontValues::ColourKind>(kind));
        m_noColours[kind]->SetValue(!colour);
        if (colour)
            m_colours[kind]->SetColour(wxColour(*colour & 0xFF, (*colour >> 8) & 0xFF, (*colour >> 16) & 0xFF));
    }
    m_font->ChangeValue(m_values->GetFontName() ? wxString(*m_values->GetFontName()) : wxString());
    m_size->ChangeValue(m_values->GetSize() ? wxString::FromCDouble(*m_values->GetSize()) : wxString());
    m_position->SetSelection(m_values->GetPosition().value_or(wxNOT_FOUND));
    m_caps->SetSelection(m_values->GetCaps().value_or(wxNOT_FOUND));
    m_style->SetSelection(m_values->GetStyle() ? static_cast<int>(*m_values->GetStyle()) : wxNOT_FOUND);
    const std::optional<bool> strike = m_values->GetStrikethrough();
    m_strike->SetSelection(strike ? (*strike ? 1 : 0) : wxNOT_FOUND);
    const std::optional<bool> underline = m_values->GetUnderline();
    m_underline->Set3StateValue(!underline ? wxCHK_UNDETERMINED : *underline ? wxCHK_CHECKED : wxCHK_UNCHECKED);
}
