#include "text/gui/FindReplaceDlg.h"

#include "platform/common/OCStringConv.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CSelection.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/StoryAttsFormatter.h"
#include "text/gui/FormattingDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

FindReplaceDlg::FindReplaceDlg(wxWindow* parent, IFindReplaceTarget& target, bool storyEditor)
    : wxDialog(parent, wxID_ANY, "Find and Replace"), m_target(target), m_storyEditor(storyEditor)
{
    m_tool.SetTarget(&m_target);
    m_tool.SetListener(this);

    auto* texts = new wxFlexGridSizer(3, 4, 8);
    texts->AddGrowableCol(1);
    for (const auto box : {FindCodeMenu::kFind, FindCodeMenu::kReplace}) {
        texts->Add(new wxStaticText(this, wxID_ANY, box == FindCodeMenu::kFind ? "&Find:" : "R&eplace:"), 0,
                   wxALIGN_CENTER_VERTICAL);
        auto* combo = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxSize(260, -1));
        texts->Add(combo, 1, wxEXPAND);
        auto* more = new wxButton(this, wxID_ANY, ">", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        more->Bind(wxEVT_BUTTON, [this, box, more](wxCommandEvent&) { ShowCodeMenu(box, more); });
        texts->Add(more, 0, wxALIGN_CENTER_VERTICAL);
        (box == FindCodeMenu::kFind ? m_find : m_replace) = combo;
        // What is looked for or given besides the text, under its box.
        texts->AddSpacer(0);
        m_formatLabel[box] = new wxStaticText(this, wxID_ANY, "");
        texts->Add(m_formatLabel[box], 1, wxEXPAND);
        texts->AddSpacer(0);
    }

    auto* range = new wxStaticBoxSizer(wxVERTICAL, this, "Range");
    m_currentStory = new wxRadioButton(this, wxID_ANY, "C&urrent Story", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_allStories = new wxRadioButton(this, wxID_ANY, "All St&ories");
    m_selection = new wxRadioButton(this, wxID_ANY, "Current &Selection");
    m_currentStory->SetValue(true);
    for (auto* radio : {m_currentStory, m_allStories, m_selection}) {
        range->Add(radio, 0, wxALL, 2);
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { MarkDirty(); });
    }
    auto* options = new wxStaticBoxSizer(wxVERTICAL, this, "Options");
    m_wholeWord = new wxCheckBox(this, wxID_ANY, "&Match whole word only");
    m_matchCase = new wxCheckBox(this, wxID_ANY, "Ma&tch case");
    m_pattern = new wxCheckBox(this, wxID_ANY, "Regular e&xpressions");
    for (auto* box : {m_wholeWord, m_matchCase, m_pattern}) {
        options->Add(box, 0, wxALL, 2);
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { MarkDirty(); });
    }
    m_find->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { MarkDirty(); });
    m_find->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { MarkDirty(); });
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    groups->Add(range, 1, wxEXPAND | wxRIGHT, 8);
    groups->Add(options, 1, wxEXPAND);

    auto* buttons = new wxGridSizer(2, 3, 4, 4);
    m_findNext = new wxButton(this, wxID_ANY, "Find &Next");
    m_findPrevious = new wxButton(this, wxID_ANY, "Find &Previous");
    m_selectAll = new wxButton(this, wxID_ANY, "Select A&ll");
    m_replaceOne = new wxButton(this, wxID_ANY, "&Replace");
    m_replaceAll = new wxButton(this, wxID_ANY, "Replace &All");
    auto* close = new wxButton(this, wxID_CANCEL, "&Close");
    for (auto* button : {m_findNext, m_findPrevious, m_selectAll, m_replaceOne, m_replaceAll, close})
        buttons->Add(button, 0, wxEXPAND);
    m_findNext->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindOrReplace(false, false); });
    m_findPrevious->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindOrReplace(false, true); });
    m_replaceOne->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindOrReplace(true, false); });
    m_replaceAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ReplaceAll(); });
    m_selectAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(); });
    // Close only hides: the settings and histories stay for the next time.
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        UpdateControls();
        event.Skip();
    });

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(texts, 0, wxEXPAND | wxALL, 8);
    top->Add(groups, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    FillHistory(m_find, FindReplaceHistory::Instance().GetFind());
    FillHistory(m_replace, FindReplaceHistory::Instance().GetReplace());
    // The first dialog after start-up offers what the last run used.
    if (FindReplaceHistory::Instance().TakeLoadedOptions())
        ApplyOptions(FindReplaceHistory::Instance().GetOptions());
    UpdateControls();
}

FindReplaceDlg::~FindReplaceDlg()
{
    m_tool.SetListener(nullptr);
    m_tool.SetTarget(nullptr);
}

void FindReplaceDlg::MarkDirty()
{
    m_dirty = true;
    UpdateControls();
}

void FindReplaceDlg::ShowDialog()
{
    // Another dialog may have searched meanwhile.
    FillHistory(m_find, FindReplaceHistory::Instance().GetFind());
    FillHistory(m_replace, FindReplaceHistory::Instance().GetReplace());
    Show();
    Raise();
    PrefillFromSelection();
    m_find->SetFocus();
    UpdateControls();
}

void FindReplaceDlg::PrefillFromSelection()
{
    Story::CSelection* selection = m_target.GetSelection();
    if (!selection || !selection->GetStory() || selection->IsEmpty())
        return;
    const Story::CStory& story = *selection->GetStory();
    const auto range = selection->GetRanges().front();
    if (range.to <= range.from || story.ParagraphIndex(range.from) != story.ParagraphIndex(range.to - 1))
        return;
    std::wstring text;
    for (size_t i = range.from; i < range.to; ++i) {
        const wchar_t c = story.GetText()[i];
        if (c == L'\t')
            text += L"^t";
        else if (c != Story::CGlyphPlaceHolder::kCharacter && c != Story::CStory::kParagraphEnd)
            text += c;
    }
    text = OCTrimSpaces(text);
    if (text.empty())
        return;
    m_find->ChangeValue(wxString(text));
    m_dirty = true;
}

std::vector<std::wstring> FindReplaceDlg::GetStyleNames() const
{
    for (Story::CStory* story : m_target.GetStories())
        if (const Story::CStyleSheet* sheet = story ? story->GetStyleSheet() : nullptr)
            return sheet->GetNames(Story::CStyleSheet::Kind::Paragraph);
    return {};
}

void FindReplaceDlg::ShowCodeMenu(FindCodeMenu::Box box, wxButton* button)
{
    std::unique_ptr<wxMenu> menu = FindCodeMenu::Build(box, GetStyleNames(), m_style[box], m_conditions);
    const int id = button->GetPopupMenuSelectionFromUser(*menu, wxPoint(button->GetSize().x, 0));
    if (id != wxID_NONE)
        OnCodeMenu(box, id);
}

FindReplaceDlg::SymbolChooser& FindReplaceDlg::SymbolChooserHook()
{
    static SymbolChooser chooser;
    return chooser;
}

void FindReplaceDlg::SetSymbolChooser(SymbolChooser chooser)
{
    SymbolChooserHook() = std::move(chooser);
}

bool FindReplaceDlg::EditFormat(wxWindow* parent, int page, Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph)
{
    FormattingDlg dialog(parent, page, para, glyph);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    Story::CParaAttsDelta paraChange;
    Story::CGlyphAttsDelta glyphChange;
    dialog.GetChanges(paraChange, glyphChange);
    para.Merge(paraChange);
    glyph.Merge(glyphChange);
    return true;
}

void FindReplaceDlg::OnCodeMenuCode(wxComboBox* combo, const std::wstring& code)
{
    std::wstring text = combo->GetValue().ToStdWstring();
    long caret = combo->GetInsertionPoint();
    FindCodeMenu::InsertCode(text, caret, code);
    combo->ChangeValue(wxString(text));
    combo->SetFocus();
    combo->SetInsertionPoint(caret);
}

void FindReplaceDlg::OnCodeMenu(FindCodeMenu::Box box, int id)
{
    wxComboBox* combo = box == FindCodeMenu::kFind ? m_find : m_replace;
    if (const std::wstring code = FindCodeMenu::CodeFor(id, box); !code.empty()) {
        OnCodeMenuCode(combo, code);
    } else if (id == FindCodeMenu::kOtherCharacter) {
        std::wstring chosen;
        if (!SymbolChooserHook() || !SymbolChooserHook()(this, chosen) || chosen.empty())
            return;
        OnCodeMenuCode(combo, L"^" + chosen);
    } else if (id == FindCodeMenu::kClearFormat) {
        m_style[box].clear();
        m_glyph[box] = Story::CGlyphAttsDelta();
        m_para[box] = Story::CParaAttsDelta();
        if (box == FindCodeMenu::kFind)
            m_conditions = 0;
    } else if (id >= FindCodeMenu::kStyleBase && id < FindCodeMenu::kStyleBase + FindCodeMenu::kMaxStyles) {
        const std::vector<std::wstring> names = GetStyleNames();
        const size_t index = size_t(id - FindCodeMenu::kStyleBase);
        if (index >= names.size())
            return;
        m_style[box] = names[index];
    } else if (id == FindCodeMenu::kHyperlink || id == FindCodeMenu::kMissingFonts) {
        if (box != FindCodeMenu::kFind)
            return;
        m_conditions ^= id == FindCodeMenu::kHyperlink ? FindReplaceTool::kHyperlinkCondition
                                                       : FindReplaceTool::kMissingFontCondition;
    } else if (id == FindCodeMenu::kCharacterFormat || id == FindCodeMenu::kParagraphFormat
               || id == FindCodeMenu::kHtmlBullets || id == FindCodeMenu::kBullets) {
        // Bullets and numbering are paragraph settings.
        const int page = id == FindCodeMenu::kCharacterFormat ? FormattingDlg::kFontPage : FormattingDlg::kParagraphPage;
        Story::CParaAttsDelta para = m_para[box];
        Story::CGlyphAttsDelta glyph = m_glyph[box];
        const bool accepted = m_formatEditor ? m_formatEditor(page, para, glyph) : EditFormat(this, page, para, glyph);
        if (!accepted)
            return;
        m_para[box] = para;
        m_glyph[box] = glyph;
    } else {
        return;
    }
    UpdateFormatLabels();
    if (box == FindCodeMenu::kFind)
        MarkDirty();
    UpdateControls();
}

Story::CParaAttsDelta FindReplaceDlg::ParaFormatWithStyle(FindCodeMenu::Box box) const
{
    Story::CParaAttsDelta para = m_para[box];
    if (!m_style[box].empty())
        para.SetStyleName(m_style[box]);
    return para;
}

std::wstring FindReplaceDlg::GetFormatLabel(FindCodeMenu::Box box) const
{
    std::wstring label;
    if (box == FindCodeMenu::kFind && (m_conditions & FindReplaceTool::kMissingFontCondition))
        label += L"[Missing Fonts]; ";
    if (box == FindCodeMenu::kFind && (m_conditions & FindReplaceTool::kHyperlinkCondition))
        label += L"[Hyperlink]; ";
    if (!m_style[box].empty())
        label += L"Style : " + m_style[box] + L"; ";
    StoryAttsFormatter formatter(OCUnit::UnitId(1), OCUnit::UnitId(3));
    const std::wstring para = formatter.DescribeParaAtts(Story::CParaAtts(), m_para[box]);
    const std::wstring glyph = formatter.DescribeGlyphAtts(Story::CGlyphAtts(), m_glyph[box]);
    label += para;
    if (!para.empty() && !glyph.empty())
        label += L"; ";
    return label + glyph;
}

void FindReplaceDlg::UpdateFormatLabels()
{
    for (const auto box : {FindCodeMenu::kFind, FindCodeMenu::kReplace}) {
        const std::wstring label = GetFormatLabel(box);
        m_formatLabel[box]->SetLabel(label.empty() ? wxString() : wxString(L"(Format) " + label));
    }
}

void FindReplaceDlg::AddToHistory(wxComboBox* box, const std::wstring& text)
{
    if (text.empty())
        return;
    FindReplaceHistory& shared = FindReplaceHistory::Instance();
    if (box == m_find)
        shared.AddFind(text);
    else
        shared.AddReplace(text);
    FillHistory(box, box == m_find ? shared.GetFind() : shared.GetReplace());
    box->ChangeValue(wxString(text));
}

void FindReplaceDlg::FillHistory(wxComboBox* box, const std::vector<std::wstring>& history)
{
    const wxString text = box->GetValue();
    box->Clear();
    for (const std::wstring& entry : history)
        box->Append(wxString(entry));
    box->ChangeValue(text);
}

void FindReplaceDlg::ApplyOptions(const FindReplaceHistory::Options& options)
{
    m_matchCase->SetValue(options.matchCase);
    m_wholeWord->SetValue(options.wholeWord);
    m_pattern->SetValue(options.pattern);
    const auto text = [](wxComboBox* box, int selection, const std::wstring& typed) {
        if (selection >= 0 && unsigned(selection) < box->GetCount())
            box->SetSelection(selection);
        else
            box->ChangeValue(wxString(typed));
    };
    text(m_find, options.findSel, options.find);
    text(m_replace, options.replaceSel, options.replace);
    m_allStories->SetValue(options.range == FindReplaceHistory::kRangeAllStories);
    m_selection->SetValue(options.range == FindReplaceHistory::kRangeSelection);
    m_currentStory->SetValue(options.range == FindReplaceHistory::kRangeCurrentStory);
}

void FindReplaceDlg::RememberOptions() const
{
    FindReplaceHistory& shared = FindReplaceHistory::Instance();
    FindReplaceHistory::Options& options = shared.GetOptions();
    const auto indexIn = [](const std::vector<std::wstring>& history, const std::wstring& text) {
        const auto at = std::find(history.begin(), history.end(), text);
        return at == history.end() ? -1 : int(at - history.begin());
    };
    options.matchCase = m_matchCase->GetValue();
    options.wholeWord = m_wholeWord->GetValue();
    options.pattern = m_pattern->GetValue();
    options.find = m_find->GetValue().ToStdWstring();
    options.findSel = indexIn(shared.GetFind(), options.find);
    options.replace = m_replace->GetValue().ToStdWstring();
    options.replaceSel = indexIn(shared.GetReplace(), options.replace);
    options.range = m_allStories->GetValue() ? FindReplaceHistory::kRangeAllStories
        : m_selection->GetValue()            ? FindReplaceHistory::kRangeSelection
                                             : FindReplaceHistory::kRangeCurrentStory;
}

bool FindReplaceDlg::ApplyFindSettings()
{
    const std::wstring text = m_find->GetValue().ToStdWstring();
    if (!m_tool.SetFindText(text, m_pattern->GetValue())) {
        m_find->SetFocus();
        return false;
    }
    AddToHistory(m_find, text);
    RememberOptions();
    m_tool.SetMatchCase(!text.empty() && m_matchCase->GetValue());
    m_tool.SetWholeWord(!text.empty() && m_wholeWord->GetValue());
    const Story::CParaAttsDelta para = ParaFormatWithStyle(FindCodeMenu::kFind);
    m_tool.SetFindFormat(&m_glyph[FindCodeMenu::kFind], &para, m_conditions);
    m_tool.SetRangeMode(m_currentStory->GetValue() ? FindReplaceTool::kCurrentStory
            : m_selection->GetValue()              ? FindReplaceTool::kCurrentSelection
                                                   : FindReplaceTool::kAllStories);
    return true;
}

bool FindReplaceDlg::ApplyReplaceSettings()
{
    const std::wstring text = m_replace->GetValue().ToStdWstring();
    const Story::CParaAttsDelta para = ParaFormatWithStyle(FindCodeMenu::kReplace);
    const Story::CGlyphAttsDelta& glyph = m_glyph[FindCodeMenu::kReplace];
    if (!m_tool.SetReplaceText(text, glyph.IsEmpty() ? nullptr : &glyph, para.IsEmpty() ? nullptr : &para))
        return false;
    AddToHistory(m_replace, text);
    RememberOptions();
    return true;
}

void FindReplaceDlg::FindOrReplace(bool replace, bool backward)
{
    if (m_dirty && !ApplyFindSettings())
        return;
    if (replace) {
        if (!ApplyReplaceSettings())
            return;
        m_dirty = !m_tool.Replace(m_dirty);
    } else {
        m_dirty = !m_tool.FindFromDialog(m_dirty, backward);
    }
    UpdateControls();
}

void FindReplaceDlg::ReplaceAll()
{
    if (!ApplyFindSettings() || !ApplyReplaceSettings())
        return;
    m_busy = true;
    m_tool.ReplaceAll();
    m_busy = false;
    m_dirty = true;
    UpdateControls();
}

void FindReplaceDlg::SelectAll()
{
    if (!ApplyFindSettings())
        return;
    m_busy = true;
    const std::vector<FindMatch> matches = m_tool.SelectAll();
    // The matches of the first story met become the selection's ranges.
    Story::CSelection* selection = m_target.GetSelection();
    if (!matches.empty() && m_target.ShowRange(matches.front().story, matches.front().from, matches.front().to, false)
        && (selection = m_target.GetSelection()) != nullptr) {
        for (size_t i = 1; i < matches.size(); ++i)
            if (matches[i].story == selection->GetStory())
                selection->FastAddRange(matches[i].from, matches[i].to);
    }
    m_busy = false;
    m_dirty = true;
    UpdateControls();
}

void FindReplaceDlg::UpdateControls()
{
    if (m_busy)
        return;
    const bool hasText = !m_find->GetValue().IsEmpty();
    m_matchCase->Enable(hasText);
    m_wholeWord->Enable(hasText);
    // A format alone (with an empty find box) is something to look for.
    const bool searchable = hasText || m_conditions != 0 || !m_style[FindCodeMenu::kFind].empty()
                            || !m_glyph[FindCodeMenu::kFind].IsEmpty() || !m_para[FindCodeMenu::kFind].IsEmpty();
    Story::CSelection* selection = m_target.GetSelection();
    const bool hasStory = selection && selection->GetStory();
    const bool hasSelection = hasStory && !selection->IsEmpty();
    m_selection->Enable(hasSelection);
    if (!hasSelection && m_selection->GetValue())
        m_currentStory->SetValue(true);
    const bool target = hasStory || m_allStories->GetValue();
    const bool stepping = searchable && target && !m_selection->GetValue();
    m_findNext->Enable(stepping);
    m_findPrevious->Enable(stepping);
    m_replaceOne->Enable(stepping);
    m_selectAll->Enable(stepping && (!m_storyEditor || m_currentStory->GetValue()));
    m_replaceAll->Enable(searchable && target);
}

void FindReplaceDlg::ShowMessage(const std::wstring& text)
{
    if (m_sink)
        m_sink(text);
    else
        wxMessageBox(wxString(text), GetTitle(), wxOK | wxICON_INFORMATION, this);
}

void FindReplaceDlg::OnNotFound(bool foundBefore)
{
    ShowMessage(foundBefore ? FindReplaceTool::kNoMoreMatches : FindReplaceTool::kNoMatches);
}

void FindReplaceDlg::OnReplaceAllDone(int count)
{
    ShowMessage(FindReplaceTool::ReplaceAllMessage(count));
}
