#pragma once
// Every cell of a table on a page: the engine's cell, which also carries the
// user's HTML code fragments and gives the HTML export the ids of its row
// and of itself ("<table id>_R03" and "<table id>_R03C11", counted from 1).
#include "platform/table/CCell.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

class TableObject;

class TableCellProxy : public Table::CCell, public HTMLAnnotationListOwner {
    VT_DECLARE_SERIAL(TableCellProxy)
public:
    static constexpr int kSchema = 1;
    // Paste kind bit that carries the code fragments too.
    static constexpr unsigned kPasteFragments = 8;

    TableCellProxy() = default;
    explicit TableCellProxy(Table::CTable* table) : Table::CCell(table) {}
    // The other's settings, text and fragments; the copy's layout knows it.
    TableCellProxy(const TableCellProxy& other);
    ~TableCellProxy() override;
    Kernel::CPtr<Table::CCell> Clone() const override;
    void Paste(const Table::CCell& source, unsigned what) override;

    // The object that shows the cell's table; null when the table is not a
    // page object's.
    TableObject* GetTableObject() const;

    // --- What the fragments and the export ask of the cell ---
    // "Cell <table id> R03 C11".
    void GetDescription(std::wstring& text) override;
    bool GetHtmlId(std::wstring& id) override;
    bool GetRowId(std::wstring& id) override;
    bool GetCellId(std::wstring& id) override;
    bool GetRowIndexText(std::wstring& text) override;
    bool GetColumnIndexText(std::wstring& text) override;
    bool GetFormHtmlId(std::wstring& id) override;
    CObject* GetOwnerObject() override;

    // Own version (1), the engine cell's record, then (from version 1) the
    // fragments.
    void Serialize(CArchive& ar) override;

protected:
    Table::CFactory& GetLoadFactory() const override;

private:
    // The table object's HTML id, given one first when it has none; empty
    // without an object.
    std::wstring TableId() const;
};
