#include "text/gui/FormattingDlg.h"

#include "platform/story/AttNumbers.h"
#include "text/gui/TextDlgLayout.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cwchar>

namespace {

constexpr std::array<int, 4> kStyleAtts {
    Story::GlyphAttNo::kBold, Story::GlyphAttNo::kItalic, Story::GlyphAttNo::kUnderline, Story::GlyphAttNo::kStrikeOut};
constexpr std::array<const char*, 4> kStyleLabels {"&Bold", "&Italic", "&Underline", "&Strike-out"};
constexpr std::array<int, 5> kMeasureAtts {Story::ParaAttNo::kLeftIndent, Story::ParaAttNo::kRightIndent,
    Story::ParaAttNo::kFirstIndent, Story::ParaAttNo::kSpaceBefore, Story::ParaAttNo::kSpaceAfter};
constexpr std::array<const char*, 5> kMeasureLabels {
    "&Left indent (pt):", "&Right indent (pt):", "&First line (pt):", "Space &before (pt):", "Space &after (pt):"};
// Indents and spacing are in document units: 1,000 to the point.
constexpr double kUnitsPerPoint = 1000.0;
// Sizes are in hundredths of a point.
constexpr double kSizePerPoint = 100.0;

std::wstring Number(double value)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%g", value);
    return text;
}

// The field's number; false when it holds none (left empty or not a number).
bool ReadNumber(const wxTextCtrl* field, double& value)
{
    const std::wstring text = TrimmedValue(field);
    if (text.empty())
        return false;
    wchar_t* end = nullptr;
    value = std::wcstod(text.c_str(), &end);
    return end && *end == 0 && std::isfinite(value);
}

std::wstring Shown(const CVariant* value, double scale)
{
    return value ? Number(double(value->ToInt64()) / scale) : std::wstring();
}

} // namespace

FormattingDlg::FormattingDlg(
    wxWindow* parent, int page, const Story::CParaAttsDelta& para, const Story::CGlyphAttsDelta& glyph)
    : wxDialog(parent, wxID_ANY, "Formatting"), m_para(para), m_glyph(glyph)
{
    m_pages = new wxNotebook(this, wxID_ANY);

    auto* font = new wxPanel(m_pages);
    auto* fontGrid = new wxFlexGridSizer(2, 4, 8);
    fontGrid->AddGrowableCol(1);
    const CVariant* face = glyph.Get(Story::GlyphAttNo::kFontName);
    m_font = AddLabelledText(font, fontGrid, "&Font:", face ? face->ToString() : std::wstring());
    m_size = AddLabelledText(font, fontGrid, "Si&ze (pt):", Shown(glyph.Get(Story::GlyphAttNo::kSize), kSizePerPoint));
    for (size_t i = 0; i < kStyleAtts.size(); ++i) {
        m_styles[i] = new wxCheckBox(font, wxID_ANY, kStyleLabels[i], wxDefaultPosition, wxDefaultSize,
            wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
        const CVariant* value = glyph.Get(kStyleAtts[i]);
        m_styles[i]->Set3StateValue(!value ? wxCHK_UNDETERMINED : value->ToBool() ? wxCHK_CHECKED : wxCHK_UNCHECKED);
        fontGrid->AddSpacer(0);
        fontGrid->Add(m_styles[i]);
    }
    auto* fontSizer = new wxBoxSizer(wxVERTICAL);
    fontSizer->Add(fontGrid, 1, wxEXPAND | wxALL, 8);
    font->SetSizer(fontSizer);

    auto* paragraph = new wxPanel(m_pages);
    auto* paraGrid = new wxFlexGridSizer(2, 4, 8);
    paraGrid->AddGrowableCol(1);
    paraGrid->Add(new wxStaticText(paragraph, wxID_ANY, "Ali&gnment:"), 0, wxALIGN_CENTER_VERTICAL);
    m_alignment = new wxChoice(paragraph, wxID_ANY);
    for (const char* name : {"Left", "Centre", "Right", "Justified"})
        m_alignment->Append(name);
    if (const CVariant* value = para.Get(Story::ParaAttNo::kAlignment);
        value && value->ToInt() >= 0 && value->ToInt() < 4)
        m_alignment->SetSelection(value->ToInt());
    paraGrid->Add(m_alignment, 1, wxEXPAND);
    for (size_t i = 0; i < kMeasureAtts.size(); ++i)
        m_measures[i]
            = AddLabelledText(paragraph, paraGrid, kMeasureLabels[i], Shown(para.Get(kMeasureAtts[i]), kUnitsPerPoint));
    auto* paraSizer = new wxBoxSizer(wxVERTICAL);
    paraSizer->Add(paraGrid, 1, wxEXPAND | wxALL, 8);
    paragraph->SetSizer(paraSizer);

    m_pages->AddPage(font, "Font", page != kParagraphPage);
    m_pages->AddPage(paragraph, "Paragraph", page == kParagraphPage);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_pages, 1, wxEXPAND | wxALL, 8);
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
}

void FormattingDlg::GetChanges(Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph) const
{
    para = Story::CParaAttsDelta();
    glyph = Story::CGlyphAttsDelta();
    const CVariant* face = m_glyph.Get(Story::GlyphAttNo::kFontName);
    const std::wstring typed = TrimmedValue(m_font);
    if (!typed.empty() && (!face || face->ToString() != typed))
        glyph.Add(Story::GlyphAttNo::kFontName, CVariant(typed));
    double points = 0;
    // A size must be positive and fit the engine's hundredths of a point.
    if (ReadNumber(m_size, points) && points > 0 && points <= 10000) {
        const auto size = int32_t(std::lround(points * kSizePerPoint));
        const CVariant* old = m_glyph.Get(Story::GlyphAttNo::kSize);
        if (!old || old->ToInt() != size)
            glyph.Add(Story::GlyphAttNo::kSize, CVariant(size));
    }
    for (size_t i = 0; i < kStyleAtts.size(); ++i) {
        const wxCheckBoxState state = m_styles[i]->Get3StateValue();
        const CVariant* old = m_glyph.Get(kStyleAtts[i]);
        if (state == wxCHK_UNDETERMINED || (old && old->ToBool() == (state == wxCHK_CHECKED)))
            continue;
        glyph.Add(kStyleAtts[i], CVariant(int32_t(state == wxCHK_CHECKED ? 1 : 0)));
    }
    const int alignment = m_alignment->GetSelection();
    const CVariant* oldAlignment = m_para.Get(Story::ParaAttNo::kAlignment);
    if (alignment != wxNOT_FOUND && (!oldAlignment || oldAlignment->ToInt() != alignment))
        para.Add(Story::ParaAttNo::kAlignment, CVariant(int32_t(alignment)));
    for (size_t i = 0; i < kMeasureAtts.size(); ++i) {
        double value = 0;
        if (!ReadNumber(m_measures[i], value) || std::fabs(value) > 1e6)
            continue;
        // Only the first-line indent may be negative (a hanging indent).
        if (value < 0 && kMeasureAtts[i] != Story::ParaAttNo::kFirstIndent)
            value = 0;
        const auto units = int32_t(std::lround(value * kUnitsPerPoint));
        const CVariant* old = m_para.Get(kMeasureAtts[i]);
        if (!old || old->ToInt() != units)
            para.Add(kMeasureAtts[i], CVariant(units));
    }
}

bool FormattingDlg::Ask(wxWindow* parent, int page, Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph)
{
    FormattingDlg dialog(parent, page, para, glyph);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.GetChanges(para, glyph);
    return true;
}
