#pragma once
// The table of every table object: the engine's table with the program's
// cells, a link to the owning document and change tracking. It hears when
// a cell's text is composed again (through its story root's events), marks
// the cell and, in a document, asks the document's undo stack to tell it
// when the running command ends; the marked cells are then laid out again
// once.
#include "platform/common/cmd/OCCmdStack.h"
#include "platform/table/CTable.h"

#include <cstdint>

class KendrelDoc;
class TableObject;

class CTableProxy : public Table::CTable, public OCCmdStack::INotifyTarget {
    VT_DECLARE_SERIAL(CTableProxy)
public:
    static constexpr int kSchema = 0;

    CTableProxy() = default;
    // The engine's copy, the same document, and listening to the copy's root.
    CTableProxy(const CTableProxy& other);
    CTableProxy& operator=(const CTableProxy& other);
    ~CTableProxy() override;
    Kernel::CPtr<Table::CTable> Clone() const override;

    Table::CFactory& GetFactory() const override;
    // Moves the listener to the new root (none for null): one at most.
    void SetRoot(Story::CRoot* root) override;
    bool IsListening() const { return m_listener != 0; }

    KendrelDoc* GetDocument() const { return m_document; }
    void SetDocument(KendrelDoc* document) { m_document = document; }

    // The end of the command that changed cells: they are laid out again
    // once (the change events that laying out sends start no new wait).
    void NotifyCommandEnd() override;

    // Tells every cell's layout its cell again.
    void RelinkCells();

    // Own version, the engine's record; the archive's document becomes the
    // table's, and the cells are linked again.
    void Serialize(CArchive& ar) override;

    // The object that shows a table; null when it is not a page object's.
    static TableObject* GetTableObjectOfTable(const Table::CTable* table);

private:
    void StopListening();
    // A cell's text was composed again: the cell is marked, and with a
    // document the table waits for the end of the running command.
    void OnStoryChanged(const Story::CColumn* column);

    KendrelDoc* m_document = nullptr;
    Story::CRoot* m_listenedRoot = nullptr;
    uint64_t m_listener = 0;
    bool m_refreshing = false;
};
