#include "objects/tables/TableObject.h"

#include "attributes/Border.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/DisconnectObject.h"
#include "objects/pictures/ArchivedBytes.h"
#include "objects/pictures/PictureNames.h"
#include "objects/tables/CTableCellRenderer.h"
#include "objects/tables/CTableCellTextRenderer.h"
#include "objects/tables/CTableLineRenderer.h"
#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableInfoVisitor.h"
#include "objects/tables/TableLayout.h"
#include "objects/tables/TableObjectConnection.h"
#include "objects/text/FrameLookDefaults.h"
#include "objects/text/StoryRootScope.h"
#include "objects/text/TextNames.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CColumn.h"
#include "platform/story/CStory.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/table/CImportFormatTabbedText.h"
#include "platform/table/CUnit.h"
#include "platform/table/TableFormat.h"
#include "text/CStoryProxy.h"
#include "visitors/VisitorObject.h"

#include <algorithm>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(TableObject, TextObject, VERSIONABLE_SCHEMA | 10)

namespace {

bool g_growing = false;

// The rounds of growth one composition may cause before it is taken as
// settled: every round grows rows, which cannot go on for ever.
constexpr int kMaxGrowRounds = 64;

} // namespace

TableObject::TableObject() : TableObject(Kernel::CPtr<CTableProxy>(new CTableProxy)) {}

TableObject::TableObject(Kernel::CPtr<CTableProxy> table)
{
    AdoptTable(table ? table : Kernel::CPtr<CTableProxy>(new CTableProxy));
    m_table->SetUnit(Table::CUnit(72000.0));
}

TableObject::TableObject(const TableObject& other)
    : TextObject(other), Table::CTableFrame(), m_html(other.m_html), m_margins(other.m_margins),
      m_defaultSize(other.m_defaultSize)
{
    Kernel::CPtr<Table::CTable> copy = other.m_table->Clone();
    AdoptTable(Kernel::CPtr<CTableProxy>(static_cast<CTableProxy*>(copy.get())));
}

TableObject::~TableObject()
{
    if (m_table) {
        for (Table::CCell* cell : GridCells())
            UnregisterColumn(cell->GetColumn());
        m_table->SetFrame(nullptr);
        m_table->SetRoot(nullptr);
    }
}

std::vector<Table::CCell*> TableObject::GridCells() const
{
    std::vector<Table::CCell*> cells;
    for (int y = 0; y <= m_table->GetLimY(); ++y)
        for (int x = 0; x <= m_table->GetLimX(); ++x)
            if (Table::CCell* cell = m_table->GetCell(x, y))
                cells.push_back(cell);
    return cells;
}

void TableObject::AdoptTable(Kernel::CPtr<CTableProxy> table)
{
    if (m_table) {
        for (Table::CCell* cell : GridCells())
            UnregisterColumn(cell->GetColumn());
        m_table->SetFrame(nullptr);
    }
    m_table = table;
    m_table->SetFrame(this);
    if (!m_table->GetRoot())
        m_table->SetRoot(StoryRootScope::Current());
    m_table->RelinkCells();
    for (Table::CCell* cell : GridCells())
        OnCellJoined(*cell);
}

Kernel::CPtr<CTableProxy> TableObject::ExchangeTable(Kernel::CPtr<CTableProxy> table)
{
    Kernel::CPtr<CTableProxy> old = m_table;
    if (!table || table == old)
        return nullptr;
    Story::CRoot* root = old->GetRoot();
    AdoptTable(table);
    old->SetRoot(nullptr);
    if (m_table->GetRoot() != root)
        m_table->SetRoot(root);
    SetHtmlTable(m_html);
    const CRect box = m_table->GetBBox();
    SetSize(CSize(box.Width(), box.Height()));
    Recompose();
    Invalidate();
    return old;
}

std::unique_ptr<DrawObject> TableObject::DuplicateOutOfRoot() const
{
    std::unique_ptr<DrawObject> copy = Duplicate();
    static_cast<TableObject&>(*copy).m_table->SetRoot(nullptr);
    return copy;
}

void TableObject::SetHtmlTable(bool html)
{
    m_html = html;
    for (Table::CCell* cell : GridCells())
        if (auto* story = dynamic_cast<CStoryProxy*>(cell->GetStory()))
            story->SetHtmlText(html);
}

void TableObject::OnCellJoined(Table::CCell& cell)
{
    if (auto* story = dynamic_cast<CStoryProxy*>(cell.GetStory()))
        story->SetHtmlText(m_html);
    if (auto* layout = dynamic_cast<TableLayout*>(cell.GetLayout()))
        layout->SetCell(dynamic_cast<TableCellProxy*>(&cell));
    RegisterColumn(cell.GetColumn());
}

void TableObject::OnCellLeft(Table::CCell& cell)
{
    UnregisterColumn(cell.GetColumn());
}

void TableObject::CopyFrom(const DrawObject& source)
{
    const auto* other = dynamic_cast<const TableObject*>(&source);
    if (other == this)
        return;
    DrawObject::CopyFrom(source);
    if (!other)
        return;
    // The cells that leave and join tell this object as they go and come.
    *m_table = *other->m_table;
    SetHtmlTable(other->m_html);
}

bool TableObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!TextObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const TableObject&>(other);
    return m_html == o.m_html && m_table->IsEqual(*o.m_table, flags);
}

int TableObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitTableObject(this) : WALK_STOP;
}

bool TableObject::CreateTable(KendrelDoc* document, int rows, int columns, bool keepName)
{
    CSize size = GetObjectSize();
    if (size.cx == 0 && size.cy == 0)
        size = GetNaturalSize();
    if (Story::CRoot* root = document ? document->GetStoryRoot() : StoryRootScope::Current())
        m_table->SetRoot(root);
    m_table->SetFrame(this);
    if (!keepName && document)
        m_table->SetName(TextNames::Format(5885, L"Table %d", {document->GetNextNameNumber(L"Table")}));
    m_table->SetLimX(columns, size.cx);
    m_table->SetLimY(rows, size.cy);
    m_table->AllowForGrowthY(0, rows);
    SetComposeTarget(Story::CLayout::kEditingTarget);
    const CRect box = m_table->GetBBox();
    SetSize(CSize(box.Width(), box.Height()));
    return Recompose();
}

bool TableObject::Recompose()
{
    m_table->Recompose();
    m_table->SetDocument(GetDocument());
    Invalidate();
    return m_table->IsComposed();
}

void TableObject::SetTableFormat(const Table::TableFormat* format, bool apply)
{
    m_table->SetTableFormat(format, apply);
}

const Table::TableFormat* TableObject::GetTableFormat() const
{
    return m_table->GetTableFormat();
}

void TableObject::SetBinding(int binding)
{
    m_table->SetBinding(binding);
}

int TableObject::GetTableBinding() const
{
    return m_table->GetBinding();
}

void TableObject::SetMargins(const CRect& margins, bool cells)
{
    m_margins = margins;
    if (!cells)
        return;
    for (Table::CCell* cell : m_table->GetCells())
        cell->SetMargin(margins.left, margins.top, margins.right, margins.bottom);
}

bool TableObject::IsGrowingToFit()
{
    return g_growing;
}

bool TableObject::GrowToFit(Table::CCell& cell)
{
    if (cell.IsNoGrow() || cell.IsBrokenInto())
        return false;
    int extraWidth = 0;
    int extraHeight = 0;
    if (cell.IsGrowVertical()) {
        const int row = m_table->GetBreakEnd(cell.GetX(), cell.GetY(), Table::CCell::kBottom);
        extraHeight = m_table->AllowForGrowthY(row, row + 1);
    } else {
        const int column = m_table->GetBreakEnd(cell.GetX(), cell.GetY(), Table::CCell::kRight);
        extraWidth = m_table->AllowForGrowthX(column, column + 1);
    }
    if (extraWidth == 0 && extraHeight == 0)
        return false;
    const CSize size = GetObjectSize();
    KendrelDoc* document = GetDocument();
    const bool hints = document && document->GetDocumentKind() != kNoHintsKind;
    if (hints) {
        Selection selection(document, this);
        document->OnHint(kHintBeforeChange, &selection);
    }
    SetSize(CSize(size.cx + extraWidth, size.cy + extraHeight));
    m_table->Recompose();
    Invalidate(kGrowInvalidate);
    if (document) {
        UpdateWrapOutline();
        if (hints) {
            Selection selection(document, this);
            document->OnHint(kHintWrapChanged, &selection);
            document->OnHint(kHintSizeChanged, &selection);
        }
    }
    return true;
}

void TableObject::OnCellComposed(TableLayout* layout)
{
    Table::CCell* cell = layout ? layout->GetCell() : nullptr;
    if (!cell || cell->GetTable() != m_table.get() || m_growthHeld > 0)
        return;
    // A cell composed while the table grows is looked at once growth is done.
    if (g_growing) {
        m_growPending = true;
        return;
    }
    g_growing = true;
    bool grew = GrowToFit(*cell);
    for (int round = 0; grew && m_growPending && round < kMaxGrowRounds; ++round) {
        m_growPending = false;
        grew = m_table->AllowForGrowthY(0, m_table->GetLimY()) > 0;
        if (grew) {
            const CRect box = m_table->GetBBox();
            SetSize(CSize(box.Width(), box.Height()));
            m_table->Recompose();
        }
    }
    m_growPending = false;
    g_growing = false;
}

Table::CCell* TableObject::GetCellAt(int index) const
{
    const int columns = m_table->GetLimX();
    if (index < 0 || columns == 0 || index >= columns * m_table->GetLimY())
        return nullptr;
    return m_table->GetCell(index % columns, index / columns);
}

Table::CRange TableObject::GetMergedCellRange(const Table::CRange& range) const
{
    if (range.Width() != 1 || range.Height() != 1)
        return range;
    return Table::CRange(range.x0, range.y0, m_table->GetBreakEnd(range.x0, range.y0, Table::CCell::kRight) + 1,
                         m_table->GetBreakEnd(range.x0, range.y0, Table::CCell::kBottom) + 1);
}

bool TableObject::IsComposed() const
{
    return m_table->IsComposed();
}

Story::CStory* TableObject::GetStory(int index) const
{
    Table::CCell* cell = GetCellAt(index);
    return cell ? cell->GetStory() : nullptr;
}

Story::CLayout* TableObject::GetTextLayout(int index) const
{
    Table::CCell* cell = GetCellAt(index);
    return cell ? cell->GetLayout() : nullptr;
}

int TableObject::GetColumnCount() const
{
    return m_table->GetLimX() * m_table->GetLimY();
}

Story::CColumn* TableObject::GetColumn(int index) const
{
    Table::CCell* cell = GetCellAt(index);
    return cell ? cell->GetColumn() : nullptr;
}

void TableObject::UncomposeText()
{
    m_table->Uncompose();
}

bool TableObject::HasText() const
{
    for (Table::CCell* cell : m_table->GetCells())
        if (cell->HasText())
            return true;
    return false;
}

void TableObject::AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds)
{
    if (!(kinds & kFrameText))
        return;
    for (Table::CCell* cell : m_table->GetCells())
        if (Story::CStory* story = cell->GetStory();
            story && !cell->IsBrokenInto() && std::find(stories.begin(), stories.end(), story) == stories.end())
            stories.push_back(story);
}

void TableObject::OnCellCreated(Table::CCell& cell, bool initial)
{
    // Cells a user adds to a table of a protected format take the
    // document's default text look.
    const Table::TableFormat* format = m_table ? m_table->GetTableFormat() : nullptr;
    if (initial && format && format->IsProtected() && cell.GetStory())
        if (KendrelDoc* document = GetDocument()) {
            const CObject* value = nullptr;
            if (document->GetDocSettings().GetConst(DefaultTextKey(), value))
                if (const auto* delta = dynamic_cast<const Story::CGlyphAttsDelta*>(value))
                    cell.GetStory()->ApplyDelta(0, cell.GetStory()->GetLength(), *delta);
        }
    if (auto* layout = dynamic_cast<TableLayout*>(cell.GetLayout()))
        layout->SetCell(dynamic_cast<TableCellProxy*>(&cell));
    if (m_margins)
        cell.SetMargin(m_margins->left, m_margins->top, m_margins->right, m_margins->bottom);
    if (auto* story = dynamic_cast<CStoryProxy*>(cell.GetStory()))
        story->SetHtmlText(m_html);
    RegisterColumn(cell.GetColumn());
}

const wchar_t* TableObject::DefaultTextKey() const
{
    return m_table->GetBinding() == Table::CTable::kRightToLeft ? L"DefaultTableTextAttsR2l" : L"DefaultTableTextAtts";
}

void TableObject::ApplyDefaultTextAttributes(const OCAttributesMgr& settings)
{
    const CObject* value = nullptr;
    if (!settings.GetConst(DefaultTextKey(), value))
        return;
    const auto* delta = dynamic_cast<const Story::CGlyphAttsDelta*>(value);
    if (!delta)
        return;
    for (Table::CCell* cell : m_table->GetCells())
        if (Story::CStory* story = cell->GetStory())
            story->ApplyDelta(0, story->GetLength(), *delta);
}

void TableObject::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    FrameLookDefaults::Store(*this, m_html ? L"DefaultHtmlFrame" : L"DefaultFrame", settings);
    if (m_margins)
        settings.Set(m_html ? L"DefaultHTMLFrameMargins" : L"DefaultFrameMargins",
                     OCAttrRect{m_margins->left, m_margins->top, m_margins->right, m_margins->bottom});
    if (Story::CStory* story = GetStory(0))
        settings.Set(DefaultTextKey(), *story->GetGlyphAtts(0));
}

void TableObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    const CSize size = GetObjectSize();
    ApplyDefaultAttributes(settings, CRect(0, 0, size.cx, size.cy));
}

void TableObject::ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect&)
{
    FrameLookDefaults::Apply(*this, m_html ? L"DefaultHtmlFrame" : L"DefaultFrame", settings);
    OCAttrRect margins;
    if (settings.Get(m_html ? L"DefaultHTMLFrameMargins" : L"DefaultFrameMargins", margins))
        SetMargins(CRect(margins.left, margins.top, margins.right, margins.bottom), true);
}

bool TableObject::InsertTabbedText(KendrelDoc* document, const std::wstring& text)
{
    Table::CImportFormatTabbedText data;
    if (!data.SetData(text))
        return false;
    if (!CreateTable(document, data.GetRows(), data.GetColumns()))
        return false;
    data.InsertTabbedText(*m_table, Table::CRange(0, 0, data.GetColumns(), data.GetRows()));
    return Recompose();
}

void TableObject::OnAttachedToDocument()
{
    KendrelDoc* document = GetDocument();
    if (!document)
        return;
    if (Story::CRoot* root = document->GetStoryRoot(); root && root != m_table->GetRoot())
        m_table->SetRoot(root);
    m_table->SetDocument(document);
}

std::unique_ptr<TreeConnection> TableObject::Disconnect()
{
    return DisconnectObject(*this, [this] {
        auto record = std::make_unique<TableObjectConnection>(this);
        record->Capture();
        return record;
    });
}

void TableObject::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    SetSize(CSize(r.Width(), r.Height()));
    Invalidate();
}

CSize TableObject::GetNaturalSize() const
{
    const CSize size = GetObjectSize();
    if (size.cx == 0 && size.cy == 0)
        return m_defaultSize;
    return size;
}

CSize TableObject::GetInsertSize() const
{
    const CRect box = m_table->GetBBox();
    return CSize(box.Width(), box.Height());
}

void TableObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    const CSize size = GetObjectSize();
    CRect box(0, 0, size.cx, size.cy);
    box.NormalizeRect();
    CRect bbox = box;
    // The widest line on each outer side reaches out by half its width.
    double reach[4] = {0, 0, 0, 0};
    const int lastX = m_table->GetLimX();
    const int lastY = m_table->GetLimY();
    for (int y = 0; y < lastY; ++y) {
        reach[0] = std::max(reach[0], m_table->GetCell(0, y)->GetLocalBorder(Table::CCell::kLeft).GetWidth());
        reach[3] = std::max(reach[3], m_table->GetCell(lastX, y)->GetLocalBorder(Table::CCell::kLeft).GetWidth());
    }
    for (int x = 0; x < lastX; ++x) {
        reach[1] = std::max(reach[1], m_table->GetCell(x, 0)->GetLocalBorder(Table::CCell::kTop).GetWidth());
        reach[2] = std::max(reach[2], m_table->GetCell(x, lastY)->GetLocalBorder(Table::CCell::kTop).GetWidth());
    }
    bbox.left -= int32_t(std::ceil(reach[0] / 2));
    bbox.top -= int32_t(std::ceil(reach[1] / 2));
    bbox.bottom += int32_t(std::ceil(reach[2] / 2));
    bbox.right += int32_t(std::ceil(reach[3] / 2));
    if (!GetEffectiveLineStyle().IsNone())
        InflateByLine(bbox, true);
    if (GetClipArea().HasPoints()) {
        box = GetClipArea().GetBBox();
        box.InflateRect(GetClipFeather(), GetClipFeather());
        box.NormalizeRect();
        bbox = box;
    }
    if (const Border* border = GetBorder())
        border->InflateRect(bbox, true);
    if (!m_html)
        FitDecorationTo(bbox);
    SetPathBBox(box);
    SetBoxes(bbox, bbox, GetEffectBounds(bbox));
}

void TableObject::ApplyScale(const O2DLtScale& scale)
{
    const CSize old = GetObjectSize();
    CSize size(int32_t(std::lround(old.cx * scale.GetScaleX())), int32_t(std::lround(old.cy * scale.GetScaleY())));
    if (!m_table->IsEmpty()) {
        int minHeight = 0;
        for (int y = 0; y < m_table->GetLimY(); ++y)
            minHeight += m_table->GetMinRowHeight(y);
        int minWidth = 0;
        for (int x = 0; x < m_table->GetLimX(); ++x) {
            const CRect& margin = m_table->GetCell(x, 0)->GetMargin();
            minWidth += margin.left + margin.right;
        }
        size.cx = std::max(size.cx, minWidth);
        size.cy = std::max(size.cy, minHeight);
        m_table->SetLimX(m_table->GetLimX(), size.cx);
        m_table->SetLimY(m_table->GetLimY(), size.cy);
    }
    SetSize(size);
    if (!m_table->IsEmpty())
        Recompose();
    DrawObject::ApplyScale(scale);
}

int TableObject::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered) {
        DrawShape(rc);
    } else if (!m_table->IsEmpty()) {
        // The effect's picture shows the table; the text stays sharp over it.
        CTableCellTextRenderer(rc, !m_html).VisitTable(*m_table);
        if (HintsShow(rc))
            CTableLineRenderer(rc, false, true).VisitTable(*m_table);
    }
    const int aborted = DrawObject::Render(rc);
    if (GetDropHighlight())
        DrawHighlight(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void TableObject::DrawShape(CRenderContext& rc)
{
    const CSize size = GetObjectSize();
    CRect box(0, 0, size.cx, size.cy);
    box.NormalizeRect();
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    DrawBorder(rc, true, box);
    if (!m_html)
        RenderDecoration(rc, true);
    if (const CFill* brush = GetBrushFill(); brush && !brush->IsNone()) {
        rc.PushBrush(CGDIBrush(*brush, GetBrushTransparency()));
        rc.PushPen(CGDIPen::GetNull());
        rc.Rectangle(box.left, box.top, box.right, box.bottom);
        rc.PopPen();
        rc.PopBrush();
    }
    if (!m_table->IsEmpty() && !rc.GetRCFlag(0x10000)) {
        CTableCellRenderer(rc).VisitTable(*m_table);
        CTableCellTextRenderer(rc, !m_html).VisitTable(*m_table);
        CTableLineRenderer(rc, true, HintsShow(rc)).VisitTable(*m_table);
    }
    if (!GetEffectiveLineStyle().IsNone()) {
        rc.PushBrush(CGDIBrush(CFill::GetNull()));
        rc.PushPen(CGDIPen(GetEffectivePenFill(), GetPenTransparency(), GetEffectiveLineStyle()));
        rc.Rectangle(box.left, box.top, box.right, box.bottom);
        rc.PopPen();
        rc.PopBrush();
    }
    if (clipped)
        rc.PopClipArea();
    DrawBorder(rc, false, box);
    if (!m_html)
        RenderDecoration(rc, false);
}

void TableObject::DrawBackground(CRenderContext& rc)
{
    if (m_table->IsEmpty() || !HintsShow(rc))
        return;
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    CTableLineRenderer(rc, false, true).VisitTable(*m_table);
    if (clipped)
        rc.PopClipArea();
}

bool TableObject::HasVisibleAppearance() const
{
    if (GetBorder())
        return true;
    bool decorated = false;
    TableInfoVisitor pass(*this, decorated);
    pass.VisitTable(*m_table);
    return decorated || DrawObject::HasVisibleAppearance();
}

std::wstring TableObject::GetKindDisplayName() const
{
    return ResText(4063, L"Table");
}

std::wstring TableObject::GetNameBase() const
{
    return m_html ? ResText(2234, L"Table") : ResText(2233, L"Creative Table");
}

std::wstring TableObject::GetTypeName() const
{
    return GetNameBase();
}

void TableObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_table.get());
        OCFF::SerializeAsBool(ar, m_html);
        return;
    }
    Kernel::CPtr<CTableProxy> table(static_cast<CTableProxy*>(ar.ReadNewObject(CTableProxy::GetThisClass())));
    if (!table)
        ar.ThrowArchive(CArchiveException::genericException);
    bool html = false;
    if (schema >= 1)
        OCFF::SerializeAsBool(ar, html);
    // Objects of older records that nothing reads any more.
    const int obsolete = schema == 2 ? 3 : (schema == 3 ? 6 : 0);
    for (int i = 0; i < obsolete; ++i)
        std::unique_ptr<CObject>(ar.ReadNewObject());
    AdoptTable(table);
    SetHtmlTable(html);
}

bool TableObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PropWriteString(bag, L"Table", ToHex(ArchivedBytes(*m_table)));
    PropWriteBool(bag, L"HtmlTable", m_html, false);
    return true;
}

bool TableObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    std::wstring hex;
    std::string bytes;
    if (PropReadString(bag, L"Table", hex) && FromHex(hex, bytes)) {
        // The table's stories go into the root the bag's document reads into.
        std::unique_ptr<CObject> read = ObjectFromArchivedBytes(bytes, RUNTIME_CLASS(CTableProxy));
        if (auto* table = dynamic_cast<CTableProxy*>(read.get())) {
            read.release();
            Kernel::CPtr<CTableProxy> held(table);
            held->SetRoot(StoryRootScope::RootFor(bag));
            AdoptTable(held);
        }
    }
    bool html = false;
    PropReadBool(bag, L"HtmlTable", html, false);
    // The cells' texts learn it too, as after an archive load.
    SetHtmlTable(html);
    UpdateFixedPorts();
    Invalidate();
    return true;
}
