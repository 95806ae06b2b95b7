#pragma once
// The part the create-table and auto-format dialogs share: the list of the
// document's formats of a kind, the live sample, the format's comment, the
// binding and "Edit" (the formats editor, when one is installed).
#include "app/tables/TablePreviewHelper.h"

#include <wx/dialog.h>

#include <functional>

class DoPreviewWnd;
class KendrelDoc;
class wxBoxSizer;
class wxButton;
class wxListBox;
class wxRadioButton;
class wxStaticText;
namespace Table {
class TableFormats;
}

class TableFormatChooserDlg : public wxDialog, public TablePreviewHelper {
public:
    enum Ids {
        kFormatList = 13666,
        kSample = 13696,
        kComment = 11865,
        kEdit = 12029,
        kLeftToRight = 12806,
        kRightToLeft = 13961,
    };
    // Opens the formats editor on a format; the format chosen there, or null
    // when it was cancelled.
    using FormatEditor = std::function<const Table::TableFormat*(wxWindow* parent, KendrelDoc& document,
                                                                 bool calendar, const Table::TableFormat* format)>;
    // The editor every chooser uses unless given its own (set at start-up).
    static void SetDefaultEditor(FormatEditor editor);

    // The current format; the document's default of the kind when none was
    // chosen.
    const Table::TableFormat* GetFormat() const;
    int GetBinding() const { return m_binding; }
    // Before showing, as the opener knows them.
    void SetFormat(const Table::TableFormat* format);
    void SetBinding(int binding);
    void SetEditor(FormatEditor editor);

    // What the controls do, callable from tests.
    void SelectFormatAt(int index);
    void ChooseBinding(int binding);
    void EditFormat();

    wxListBox* GetFormatList() const { return m_list; }
    wxStaticText* GetCommentText() const { return m_comment; }
    wxButton* GetEditButton() const { return m_edit; }
    DoPreviewWnd* GetPreviewWnd() const { return m_preview; }

protected:
    TableFormatChooserDlg(wxWindow* parent, const wxString& title, KendrelDoc& document, bool calendar,
                          bool editNeedsFormat);
    // Lays out the shared controls with the dialog's own ones in `own`
    // beside them, then fills the list and shows the sample.
    void Build(wxBoxSizer* own);
    void OnSampleChanged() override;
    void OnSampleRedraw() override;

private:
    void RefreshChoice();
    const Table::TableFormats* Formats() const;

    KendrelDoc& m_document;
    bool m_calendar;
    bool m_editNeedsFormat;
    const Table::TableFormat* m_format = nullptr;
    int m_binding = 0;
    FormatEditor m_editor;
    wxListBox* m_list = nullptr;
    wxStaticText* m_comment = nullptr;
    wxButton* m_edit = nullptr;
    DoPreviewWnd* m_preview = nullptr;
    wxRadioButton* m_ltr = nullptr;
    wxRadioButton* m_rtl = nullptr;
};
