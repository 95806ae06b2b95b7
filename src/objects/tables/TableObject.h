#pragma once
// The page object of a table: a text object whose texts live in the cells
// of a table of the table engine. The object gives the table its place on
// the page, its size, drawing, page-object attributes and records, and grows
// the table when a cell's text does not fit. An HTML table is published as
// an HTML table with live text; a graphic table may carry transparency,
// effects and rotation like any graphic.
//
// The n-th text column of the object is the cell at column n mod columns,
// row n div columns.
#include "objects/tables/CTableProxy.h"
#include "objects/text/TextObject.h"
#include "platform/table/CTableFrame.h"

#include <optional>

class TableLayout;
namespace Table {
class TableFormat;
}

class TableObject : public TextObject, public Table::CTableFrame {
    VT_DECLARE_SERIAL(TableObject)
public:
    static constexpr int kSchema = 4;
    // Five inches square: the size of a new table that has no box yet.
    static constexpr int kDefaultSize = 360000;
    // Invalidation reason after growing to fit.
    static constexpr uint32_t kGrowInvalidate = 250;
    // Hints sent around growth: the object's selection will change, and its
    // size and wrap outline changed.
    static constexpr int kHintBeforeChange = 6;
    static constexpr int kHintWrapChanged = 95;
    static constexpr int kHintSizeChanged = 17;
    static constexpr int kNoHintsKind = 7;

    TableObject();
    // With a table made elsewhere (table insertion and import).
    explicit TableObject(Kernel::CPtr<CTableProxy> table);
    // A copy of the other's table, shown by this object.
    TableObject(const TableObject& other);
    ~TableObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<TableObject>(*this); }
    // A copy whose cells' stories stay out of every story root: a copy kept
    // for its attributes (an undo step's state) must not add stories to the
    // document's, where they would be saved and counted.
    std::unique_ptr<DrawObject> DuplicateOutOfRoot() const;
    // The other's table contents and HTML flag (not its margins or default size).
    void CopyFrom(const DrawObject& source) override;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    CTableProxy* GetTable() const { return m_table.get(); }
    bool IsHtmlTable() const { return m_html; }
    // Every cell's story learns whether it is HTML text.
    void SetHtmlTable(bool html);
    virtual bool IsCalendar() const { return false; }

    // --- The table ---
    // Gives the table rows and columns over the object's size (its natural
    // size when it has none), a name ("Table n" of the document's counter
    // unless `keepName`), grows rows to fit, takes the table's size and
    // composes.
    bool CreateTable(KendrelDoc* document, int rows, int columns, bool keepName = false);
    // Composes every cell; the table joins the object's document.
    bool Recompose();
    // Shows another table in place of this one's, its texts in this table's
    // stories' root, and hands this one back with its texts out of the root
    // (undo of whole-table rebuilds keeps the tables themselves).
    Kernel::CPtr<CTableProxy> ExchangeTable(Kernel::CPtr<CTableProxy> table);
    void SetTableFormat(const Table::TableFormat* format, bool apply);
    const Table::TableFormat* GetTableFormat() const;
    void SetBinding(int binding);
    int GetTableBinding() const;
    // Margins of the object (and, with `cells`, of every cell).
    void SetMargins(const CRect& margins, bool cells);
    // The default text look of table cells ("DefaultTableTextAtts", or
    // "DefaultTableTextAttsR2l" for a right-to-left table) on every cell.
    void ApplyDefaultTextAttributes(const OCAttributesMgr& settings);
    // A new table of tab-separated text: a row per line, a column per tab,
    // as many columns as the longest line. False (nothing changes) for text
    // with no cells.
    bool InsertTabbedText(KendrelDoc* document, const std::wstring& text);
    // A cell's layout composed: its row grows when the text needs more room.
    void OnCellComposed(TableLayout* layout);
    // While held, composed cells grow nothing: undo and redo put back sizes
    // that were right (a row may have been made lower than its text).
    void HoldGrowth(bool hold) { m_growthHeld += hold ? 1 : -1; }
    // True only while a table grows to fit a cell inside a document.
    static bool IsGrowingToFit();

    // The cell of a text column index; null outside 0 to rows x columns - 1.
    Table::CCell* GetCellAt(int index) const;
    // The range from the cell to the far corner of the merged cell it
    // starts, for a range of one cell; other ranges as they are.
    Table::CRange GetMergedCellRange(const Table::CRange& range) const;

    // --- Text object ---
    bool IsComposed() const override;
    bool IsHtml() const override { return m_html; }
    bool IsHtmlText() const override { return m_html; }
    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetTextLayout(int index) const override;
    int GetColumnCount() const override;
    Story::CColumn* GetColumn(int index) const override;
    void ComposeText() override { Recompose(); }
    void UncomposeText() override;
    bool HasText() const override;
    void AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds) override;

    // --- Engine frame ---
    void OnCellCreated(Table::CCell& cell, bool initial) override;
    // The object answers for the columns of the cells in its table's grid.
    void OnCellJoined(Table::CCell& cell) override;
    void OnCellLeft(Table::CCell& cell) override;

    // --- Page object ---
    std::unique_ptr<TreeConnection> Disconnect() override;
    // A table put into a document (pasted, inserted, copied from another
    // document) moves its cells' texts into that document's stories.
    void OnAttachedToDocument() override;
    // The same for a table read with its document.
    void OnLoaded() override { OnAttachedToDocument(); }
    void InitialiseInRect(const CRect& rect);
    CSize GetNaturalSize() const override;
    // The sum of the columns' widths and of the rows' heights.
    CSize GetInsertSize() const;
    void RecalcBounds() override;
    void ApplyScale(const O2DLtScale& scale) override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    // Grid guides behind everything while frames show on screen.
    void DrawBackground(OrvelGDI::CRenderContext& rc) override;
    bool HasVisibleAppearance() const override;
    void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override { ListSideMiddlePorts(ports); }

    unsigned GetHtmlIdPrefixId() const override { return 3570; }
    const wchar_t* GetPopupMenuName() const override { return L"ShapeObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "TableEditTool"; }
    std::wstring GetKindDisplayName() const override;
    std::wstring GetNameBase() const override;
    std::wstring GetTypeName() const override;
    bool SupportsIrregularCrop() const override { return false; }
    bool CanMeshWarp() const override { return !m_html; }
    bool CanHaveEffects() const override { return !m_html; }
    bool IsGraphicExportSafe() const override { return !m_html; }
    bool CanTakeTransparency() const override { return !m_html; }
    bool CanRotate() const override { return !m_html; }
    bool CanHaveDecoration() const override { return !m_html; }
    bool CanFlip() const override { return false; }
    bool CanSelectLineEdges() const override { return false; }
    bool SupportsLineAlignment() const override { return false; }
    bool HasObjectDefaults() const override { return true; }
    // Fills, line and margins under the frame's keys (their HTML forms for
    // an HTML table), and the text look at the start of the first cell.
    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& rect) override;

    // Own version (4), the draw object's record, the table, the HTML flag;
    // versions 2 and 3 carry three and six obsolete objects after it.
    void Serialize(CArchive& ar) override;
    // The draw object's, then "Table" (the table's record as hex text) and
    // "HtmlTable".
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    const wchar_t* DefaultTextKey() const;
    // Every cell of the grid, boundary cells too.
    std::vector<Table::CCell*> GridCells() const;
    // The table becomes this object's: its frame, its story root.
    void AdoptTable(Kernel::CPtr<CTableProxy> table);
    // One step of growth for a composed cell; false when nothing grew.
    bool GrowToFit(Table::CCell& cell);

    Kernel::CPtr<CTableProxy> m_table;
    bool m_html = false;
    std::optional<CRect> m_margins;
    CSize m_defaultSize{kDefaultSize, kDefaultSize};
    // A cell composed while the table grew: grow again after.
    bool m_growPending = false;
    int m_growthHeld = 0;
};
