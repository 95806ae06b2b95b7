#pragma once
// "Insert Symbol": a font, a subset of it, a character from the grid or
// the recent symbols, or a typed code. Modal without an inserter: Insert
// ends it with the symbol as its result. Modeless with one: Insert hands
// the symbol to the inserter and the dialog stays.
#include "ui/symbols/InsertSymbol.h"

#include <wx/dialog.h>

#include <functional>

class SymbolHistoryCtrl;
class SymbolPickerCtrl;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class InsertSymbolDlg : public wxDialog {
public:
    // Answers whether the symbol went in.
    using Inserter = std::function<bool(const InsertSymbol&)>;

    explicit InsertSymbolDlg(wxWindow* parent, Inserter inserter = {});

    // The modal form from the last symbol chosen; true with `symbol` set on
    // Insert.
    static bool Choose(wxWindow* parent, InsertSymbol& symbol);

    // Selects the face, or nothing (an empty grid) when it is not installed.
    void SetFontByName(const std::wstring& face);
    // Selects the block's first character, -1 all.
    void SelectSubset(int block);
    // Reads the code box: false for text that names no character.
    bool Go(const wxString& text);
    // Inserts the symbol as the Insert button does.
    void Insert(const InsertSymbol& symbol, bool fromHistory);
    void SetLargeCharacters(bool on);

    const InsertSymbol& GetResult() const { return m_result; }
    SymbolPickerCtrl* GetPicker() const { return m_picker; }
    SymbolHistoryCtrl* GetHistory() const { return m_history; }
    wxChoice* GetFontBox() const { return m_fonts; }
    wxChoice* GetSubsetBox() const { return m_subsets; }
    wxTextCtrl* GetCodeBox() const { return m_code; }
    wxButton* GetInsertButton() const { return m_insert; }
    wxStaticText* GetNameText() const { return m_name; }

private:
    void ApplyFont();
    void OnSymbolSelected(const InsertSymbol& symbol);
    void OnInsertClicked();
    void GoOrWarn();

    Inserter m_inserter;
    wxChoice* m_fonts = nullptr;
    wxChoice* m_subsets = nullptr;
    SymbolPickerCtrl* m_picker = nullptr;
    SymbolHistoryCtrl* m_history = nullptr;
    wxStaticText* m_name = nullptr;
    wxCheckBox* m_large = nullptr;
    wxTextCtrl* m_code = nullptr;
    wxButton* m_insert = nullptr;
    InsertSymbol m_result;
};
