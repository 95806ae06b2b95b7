#pragma once
// The text formatting dialog: a "Font" page (typeface, size, bold, italic,
// underline, strike-out) and a "Paragraph" page (alignment, indents,
// spacing). It starts from what the selection has alike (a value that
// varies shows as undecided) and gives back only what the user changed.
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

#include <wx/dialog.h>

#include <array>

class wxCheckBox;
class wxChoice;
class wxNotebook;
class wxTextCtrl;

class FormattingDlg : public wxDialog {
public:
    // The pages the text commands ask for.
    static constexpr int kFontPage = 10180;
    static constexpr int kParagraphPage = 10402;

    FormattingDlg(wxWindow* parent, int page, const Story::CParaAttsDelta& para, const Story::CGlyphAttsDelta& glyph);

    // The changes against what the dialog started from.
    void GetChanges(Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph) const;

    wxNotebook* GetPagesCtrl() const { return m_pages; }
    wxTextCtrl* GetFontCtrl() const { return m_font; }
    wxTextCtrl* GetSizeCtrl() const { return m_size; }
    wxCheckBox* GetStyleCtrl(size_t i) const { return m_styles[i]; } // bold, italic, underline, strike-out
    wxChoice* GetAlignmentCtrl() const { return m_alignment; }
    wxTextCtrl* GetMeasureCtrl(size_t i) const { return m_measures[i]; } // left, right, first, before, after (pt)

    static bool Ask(wxWindow* parent, int page, Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph);

private:
    Story::CParaAttsDelta m_para;
    Story::CGlyphAttsDelta m_glyph;
    wxNotebook* m_pages;
    wxTextCtrl* m_font;
    wxTextCtrl* m_size;
    std::array<wxCheckBox*, 4> m_styles {};
    wxChoice* m_alignment;
    std::array<wxTextCtrl*, 5> m_measures {};
};
