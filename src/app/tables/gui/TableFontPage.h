#pragma once
// The Font page of a cell format's "Cell Properties": font, size, position,
// capitals, style, strikethrough and underline of the format's character
// change. Paragraph attributes and the vertical alignment pass through.
#include "app/tables/CellFontValues.h"

#include <wx/panel.h>

#include <memory>
#include <optional>

class wxCheckBox;
class wxChoice;
class wxColourPickerCtrl;
class wxComboBox;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
} // namespace Story

class TableFontPage : public wxPanel {
public:
    enum Ids { kFont = 12336, kPosition = 13648, kSize = 12338, kCaps = 15015, kStyle = 12339, kStrike = 14655,
               kUnderline = 14312, kTextColour = 12325, kHighlight = 12318 };

    explicit TableFontPage(wxWindow* parent);
    ~TableFontPage() override;

    void SetGlyphAtts(const Story::CGlyphAttsDelta* atts);
    const Story::CGlyphAttsDelta& GetGlyphAtts() const { return m_values->GetAtts(); }
    void SetParaAtts(const Story::CParaAttsDelta* atts);
    const Story::CParaAttsDelta* GetParaAtts() const { return m_para.get(); }
    void SetVAlign(int align) { m_vAlign = align; }
    // False when none was set.
    bool GetVAlign(int& align) const;

    // What the controls do, callable from tests.
    void ChooseFont(const wxString& name);
    void EnterSize(const wxString& text);
    void ChoosePosition(int entry);
    void ChooseCaps(int entry);
    void ChooseStyle(int entry);
    void ChooseStrike(int entry);
    void ClickUnderline();
    // A colour chosen (0x00BBGGRR), or none.
    void ChooseColour(CellFontValues::ColourKind kind, std::optional<uint32_t> colour);

    wxComboBox* GetFontCtrl() const { return m_font; }
    wxComboBox* GetSizeCtrl() const { return m_size; }
    wxChoice* GetStyleCtrl() const { return m_style; }
    wxCheckBox* GetUnderlineCtrl() const { return m_underline; }
    wxColourPickerCtrl* GetColourCtrl(CellFontValues::ColourKind kind) const { return m_colours[kind]; }
    wxCheckBox* GetNoColourCtrl(CellFontValues::ColourKind kind) const { return m_noColours[kind]; }

private:
    void ShowValues();

    std::unique_ptr<CellFontValues> m_values;
    Kernel::CPtr<Story::CParaAttsDelta> m_para;
    std::optional<int> m_vAlign;
    wxComboBox* m_font;
    wxComboBox* m_size;
    wxChoice* m_position;
    wxChoice* m_caps;
    wxChoice* m_style;
    wxChoice* m_strike;
    wxCheckBox* m_underline;
    wxColourPickerCtrl* m_colours[2];
    wxCheckBox* m_noColours[2];
};
