#pragma once
// What the table formats editor does with the document's formats while it
// is open, without its window: the listed formats of one kind, the edits
// stored into copies of them, the formats made and deleted, the working
// format the pages edit with its undo and redo, and, at the end, the
// changed formats and deleted identifiers that go into the document as one
// step. Nothing reaches the document's collection before the commit.
#include "app/tables/TableFormatAreas.h"
#include "platform/common/OCGuid.h"
#include "platform/kernel/CRefCount.h"
#include "platform/table/TableFormat.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Table {
class TableFormats;
}

class TableFormatsEditor {
public:
    using Ptr = Kernel::CPtr<Table::TableFormat>;
    // Asked when the selection leaves a format with unsaved edits: true
    // stores them.
    using SaveQuestion = std::function<bool()>;

    // The formats of the kind; `show` selected (the default of the kind when
    // null or not listed).
    TableFormatsEditor(Table::TableFormats& formats, bool calendar, const Table::TableFormat* show);

    bool IsCalendar() const { return m_calendar; }
    // The listed formats in order: each the collection's own or the edited
    // copy once edits were stored into it.
    const std::vector<Table::TableFormat*>& GetListed() const { return m_listed; }
    std::vector<std::wstring> GetNames() const;
    int GetSelected() const { return m_selected; }
    const Table::TableFormat* GetSelectedFormat() const;
    bool IsSelectedProtected() const;
    void SetSaveQuestion(SaveQuestion question) { m_ask = std::move(question); }
    // A further page over other parts of the format (the looks of calendar
    // cell kinds): written into the format with the Table page's state and
    // read back with it (the working format is read at once).
    void SetSidePage(std::function<void(Table::TableFormat&)> save,
                     std::function<void(const Table::TableFormat&)> load);

    // The page's state and the comment, as the user edits them.
    TableFormatAreas& Page() { return m_page; }
    std::wstring& Comment() { return m_comment; }
    // The working format with the page's current state, for the preview.
    const Table::TableFormat& UpdateWorking();

    // Another format selected (after asking about unsaved edits).
    void Select(int index);
    // Every page edit: the state before it goes on the undo stack.
    void NotifyEdited();
    void NotifyCommentChanged() { m_modified = true; }
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    bool IsModified() const { return m_modified; }
    // "Save" is offered for unsaved edits of a format that is not protected.
    bool CanSave() const { return m_modified && !IsSelectedProtected(); }

    void Save();
    // Into the listed format of that name in any case, else into a new one.
    void SaveAs(const std::wstring& name);
    // A new format copied from a listed one, then selected.
    void New(const std::wstring& name, int copyFrom);
    // The selected format, unless protected; false when nothing was deleted.
    bool Delete();

    // The formats changed and the identifiers deleted, taken out of the
    // editor (after asking about unsaved edits): what the document takes.
    struct Changes {
        std::vector<Ptr> changed;
        std::vector<OCGuid> deleted;
        bool empty() const { return changed.empty() && deleted.empty(); }
    };
    Changes TakeChanges();
    // The changes put straight into the collection (not undoable), the
    // list read again with the selected format kept.
    void ApplyToCollection();

private:
    void Fill(const Table::TableFormat* select);
    void ResetHistory();
    void StoreEdits(int index);
    void LoadSelected();
    void SavePages(Table::TableFormat& format);
    void LoadPages(const Table::TableFormat& format);
    void AskAboutEdits();
    Ptr Snapshot();

    Table::TableFormats& m_formats;
    bool m_calendar;
    std::vector<Table::TableFormat*> m_listed;
    // Copies handed out by TakeChanges, kept alive while the list shows them.
    std::vector<Ptr> m_made;
    std::map<OCGuid, Ptr> m_edited;
    std::vector<OCGuid> m_deleted;
    Ptr m_working;
    std::vector<Ptr> m_undo;
    std::vector<Ptr> m_redo;
    TableFormatAreas m_page;
    std::function<void(Table::TableFormat&)> m_saveSide;
    std::function<void(const Table::TableFormat&)> m_loadSide;
    std::wstring m_comment;
    SaveQuestion m_ask;
    int m_selected = -1;
    bool m_modified = false;
};
