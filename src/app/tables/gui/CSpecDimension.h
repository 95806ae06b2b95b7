#pragma once
// The size dialog of the table editing tool: the width of the selected
// columns or the height of the selected rows, in the document's unit.
#include <wx/dialog.h>

#include <memory>
#include <optional>
#include <string>

class KendrelDoc;
class wxSpinButton;
class wxStaticText;
class wxTextCtrl;

class CSpecDimension : public wxDialog {
public:
    enum Ids { kPrompt = 11386, kValue = 11887, kSpin = 14443 };
    static constexpr int kMixed = -1;

    // `minimum` 0 for none; `value` kMixed shows an empty edit.
    CSpecDimension(wxWindow* parent, const KendrelDoc& document, const wxString& caption, const wxString& prompt,
                   int minimum, int value);
    // The column and row forms the tool opens.
    static std::unique_ptr<CSpecDimension> ForColumns(wxWindow* parent, const KendrelDoc& document, int minimum,
                                                      int value);
    static std::unique_ptr<CSpecDimension> ForRows(wxWindow* parent, const KendrelDoc& document, int minimum,
                                                   int value);

    // Reads the edit: nothing when it is empty (no change); false, with a
    // message, for text that is no length or one below the minimum.
    bool TakeValues();
    // After OK: the size in document units, or nothing to change.
    std::optional<int> GetValue() const { return m_result; }

    wxTextCtrl* GetValueCtrl() const { return m_edit; }
    wxStaticText* GetPromptCtrl() const { return m_prompt; }

private:
    void Step(int direction);

    int m_unit;
    int m_minimum;
    std::optional<int> m_result;
    wxStaticText* m_prompt;
    wxTextCtrl* m_edit;
    wxSpinButton* m_spin;
};
