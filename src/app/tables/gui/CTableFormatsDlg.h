#pragma once
// "Table Formats": the editor of the document's table (or calendar)
// formats. The user picks a format, edits its cell formats and sample grid
// on the Table page with undo and redo, saves it, saves it under another
// name, makes and deletes formats and stores the collection as the user's
// defaults; OK hands the changes to the document in one step. The preview
// shows the format being edited.
#include "app/tables/TableFormatsEditor.h"
#include "app/tables/TablePreviewHelper.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class DoPreviewWnd;
class KendrelDoc;
class TableFormatPage;
class TableObject;
class wxButton;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class CTableFormatsDlg : public wxDialog, public TablePreviewHelper {
public:
    enum Ids {
        kFormats = 12347, kNew = 13275, kSave = 14127, kSaveAs = 14131, kDelete = 11854, kUndo = 15005,
        kRedo = 13844, kComment = 14762, kType = 13684, kSaveDefaults = 14133,
    };
    // Yes-no questions ("Save changes to current format?").
    using Asker = std::function<bool(const wxString& question)>;
    // A name for Save As, offered the listed names; false to cancel.
    using NameAsker = std::function<bool(const std::vector<std::wstring>& names, std::wstring& name)>;
    // Puts the changes into the document; the chosen format after.
    using Committer = std::function<void(KendrelDoc& document, TableFormatsEditor::Changes changes)>;
    // The "Calendar" tab of calendar formats, made beside the Table tab: a
    // child of `parent` that reads and writes its parts of the format
    // through the editor and calls `notifyEdited` after every edit.
    using SidePageMaker =
        std::function<wxWindow*(wxWindow* parent, TableFormatsEditor& editor, std::function<void()> notifyEdited)>;

    // For a table (its format shown; null for none), binding from the
    // document's default story direction.
    CTableFormatsDlg(wxWindow* parent, KendrelDoc& document, bool calendar, TableObject* table);
    // With a format to show; binding 0.
    CTableFormatsDlg(wxWindow* parent, KendrelDoc& document, bool calendar, const Table::TableFormat* show);
    ~CTableFormatsDlg() override;

    // How OK's changes reach the document (set at start-up to the undoable
    // table-format command; until then straight into the collection).
    static void SetDefaultCommitter(Committer committer);
    // Set at start-up by the calendar dialogs.
    static void SetCalendarPageMaker(SidePageMaker maker);
    void SetAsker(Asker asker) { m_ask = std::move(asker); }
    void SetNameAsker(NameAsker asker) { m_askName = std::move(asker); }

    // The format chosen on OK (before OK, the one shown at first).
    const Table::TableFormat* GetChosenFormat() const { return m_chosen; }
    TableFormatsEditor& GetEditor() { return *m_editor; }
    TableFormatPage* GetPage() const { return m_page; }
    // The "Calendar" tab; null for table formats or with no maker set.
    wxWindow* GetCalendarPage() const { return m_calendarPage; }
    TableObject* GetTableObject() const { return m_table; }

    // What the controls do, callable from tests.
    void SelectFormat(int index);
    void ChooseBinding(int binding);
    int GetBinding() const { return m_binding; }
    void NotifyEdited();
    void UpdateFormatPreview();
    void Undo();
    void Redo();
    void Save();
    void SaveAs();
    void New(const std::wstring& name, int copyFrom);
    void Delete();
    void SaveDefaults();
    // OK: the changes committed, the chosen format taken.
    void Commit();

    wxChoice* GetFormatList() const { return m_list; }
    wxButton* GetButton(int id) const;
    wxTextCtrl* GetCommentCtrl() const { return m_comment; }

protected:
    void OnSampleChanged() override;
    void OnSampleRedraw() override;

private:
    void Build(const Table::TableFormat* show);
    void ShowSelection();
    void UpdateButtons();

    KendrelDoc& m_document;
    bool m_calendar;
    TableObject* m_table = nullptr;
    const Table::TableFormat* m_chosen = nullptr;
    int m_binding = 0;
    std::unique_ptr<TableFormatsEditor> m_editor;
    Asker m_ask;
    NameAsker m_askName;
    wxTimer m_previewTimer;
    wxChoice* m_list = nullptr;
    wxTextCtrl* m_comment = nullptr;
    wxChoice* m_type = nullptr;
    TableFormatPage* m_page = nullptr;
    wxWindow* m_calendarPage = nullptr;
    DoPreviewWnd* m_preview = nullptr;
};
