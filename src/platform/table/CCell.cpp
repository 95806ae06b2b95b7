#include "platform/table/CCell.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/table/CCellConnection.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTable.h"
#include "platform/table/TableArchive.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace Table {

VT_IMPLEMENT_SERIAL(CCell, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

CFactory& FactoryOf(const CTable* table)
{
    return table ? table->GetFactory() : CFactory::GetDefault();
}

const CCellBorder& NoBorder()
{
    static const CCellBorder none;
    return none;
}

} // namespace

CCell::CCell() = default;

CCell::CCell(CTable* table) : m_table(table) {}

CCell::CCell(const CCell& other)
    : CObject(), Kernel::CRefCount(), m_x(other.m_x), m_y(other.m_y), m_designation(other.m_designation)
{
    CopyFormat(other);
    m_growVertical = other.m_growVertical;
    m_noGrow = other.m_noGrow;
    if (other.m_story) {
        Kernel::CPtr<Story::CStory> story = other.m_story->Clone();
        Kernel::CPtr<Story::CLayout> layout = other.m_layout ? other.m_layout->BaseClone() : nullptr;
        Kernel::CPtr<Story::CColumn> column = other.m_column ? other.m_column->Clone() : nullptr;
        AttachStory(story, layout, column, other.m_story->GetRoot());
    }
}

CCell::~CCell()
{
    if (m_layout && m_column)
        m_layout->RemoveColumn(m_column.get());
    if (m_story) {
        if (m_layout)
            m_story->RemoveLayout(m_layout.get());
        m_story->RemoveFromRoot();
    }
}

Kernel::CPtr<CCell> CCell::Clone() const
{
    return Kernel::CPtr<CCell>(new CCell(*this));
}

void CCell::CopyFormat(const CCell& other)
{
    m_left = other.m_left;
    m_top = other.m_top;
    m_brushFill = CloneOrNull(other.m_brushFill);
    m_brushTransparency = CloneOrNull(other.m_brushTransparency);
    m_margins = other.m_margins;
    m_vAlign = other.m_vAlign;
}

void CCell::AttachStory(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<Story::CLayout> layout,
                        Kernel::CPtr<Story::CColumn> column, Story::CRoot* root)
{
    CFactory& factory = FactoryOf(m_table);
    if (!story)
        story = factory.NewStory();
    if (!layout)
        layout = factory.NewLayout(this);
    if (!column)
        column = factory.NewColumn();
    if (m_story && m_story != story) {
        if (m_layout && m_column)
            m_layout->RemoveColumn(m_column.get());
        if (m_layout)
            m_story->RemoveLayout(m_layout.get());
        m_story->RemoveFromRoot();
    }
    m_story = story;
    m_layout = layout;
    m_column = column;
    if (!m_layout->GetStory())
        m_story->AppendLayout(m_layout.get());
    if (m_layout->IndexOfColumn(m_column.get()) < 0)
        m_layout->AppendColumn(m_column.get());
    if (root && !m_story->GetRoot())
        root->Append(m_story.get());
    m_layout->Invalidate();
}

void CCell::CreateStory(Story::CRoot* root)
{
    AttachStory(nullptr, nullptr, nullptr, root);
}

void CCell::DetachRoot()
{
    if (m_story)
        m_story->RemoveFromRoot();
}

void CCell::AttachRoot(Story::CRoot* root)
{
    if (!m_story || m_story->GetRoot() == root)
        return;
    m_story->RemoveFromRoot();
    if (root)
        root->Append(m_story.get());
}

bool CCell::HasText() const
{
    return m_story && m_story->GetLength() > 0;
}

std::wstring CCell::GetText() const
{
    return m_story ? m_story->GetText() : std::wstring();
}

void CCell::SetText(const std::wstring& text)
{
    if (!m_story)
        CreateStory(m_table ? m_table->GetRoot() : nullptr);
    m_story->SetText(text);
}

void CCell::AppendText(const std::wstring& text)
{
    if (text.empty())
        return;
    if (!m_story)
        CreateStory(m_table ? m_table->GetRoot() : nullptr);
    m_story->InsertText(m_story->GetLength(), text);
}

void CCell::Clear()
{
    if (m_story && m_story->GetLength() > 0)
        m_story->DeleteText(0, m_story->GetLength());
}

CCell* CCell::GetNeighbor(int side) const
{
    if (!m_table)
        return nullptr;
    switch (side) {
    case kLeft:
        return m_table->GetCell(m_x - 1, m_y, false);
    case kTop:
        return m_table->GetCell(m_x, m_y - 1, false);
    case kBottom:
        return m_table->GetCell(m_x, m_y + 1, false);
    case kRight:
        return m_table->GetCell(m_x + 1, m_y, false);
    default:
        return nullptr;
    }
}

const CCellBorder& CCell::GetLocalBorder(int side) const
{
    if (side == kLeft)
        return m_left;
    if (side == kTop)
        return m_top;
    const CCell* next = GetNeighbor(side);
    if (!next)
        return NoBorder();
    return side == kRight ? next->m_left : next->m_top;
}

const CCellBorder* CCell::GetBorder(int side) const
{
    if (side == kLeft)
        return &m_left;
    if (side == kTop)
        return &m_top;
    const CCell* next = GetNeighbor(side);
    if (!next)
        return nullptr;
    return side == kRight ? &next->m_left : &next->m_top;
}

void CCell::SetBorder(int side, const CCellBorder& border)
{
    if (side == kLeft) {
        m_left = border;
        return;
    }
    if (side == kTop) {
        m_top = border;
        return;
    }
    if (CCell* next = GetNeighbor(side))
        (side == kRight ? next->m_left : next->m_top) = border;
}

void CCell::SetBrushFill(const OrvelGDI::CFill* fill)
{
    m_brushFill = fill ? fill->Clone() : nullptr;
}

void CCell::SetBrushTransparency(const OrvelGDI::CFill* transparency)
{
    m_brushTransparency = transparency ? transparency->Clone() : nullptr;
}

void CCell::SetMargin(int left, int top, int right, int bottom)
{
    m_margins = CRect(std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom));
}

CRect CCell::GetBBox() const
{
    if (!m_table)
        return {};
    return CRect(m_table->GetPosX(m_x), m_table->GetPosY(m_y), m_table->GetPosX(m_x + 1), m_table->GetPosY(m_y + 1));
}

CRect CCell::GetBrokenBBox() const
{
    if (!m_table)
        return {};
    const CRange merged = m_table->GetMergedRange(m_x, m_y);
    return CRect(m_table->GetPosX(merged.x0), m_table->GetPosY(merged.y0), m_table->GetPosX(merged.x1),
                 m_table->GetPosY(merged.y1));
}

bool CCell::IsBrokenInto() const
{
    if (!m_table)
        return false;
    const CRange merged = m_table->GetMergedRange(m_x, m_y);
    return merged.x0 != m_x || merged.y0 != m_y;
}

CRect CCell::GetTextRect() const
{
    CRect box = GetBrokenBBox();
    box.left += m_margins.left;
    box.top += m_margins.top;
    box.right -= m_margins.right;
    box.bottom -= m_margins.bottom;
    if (box.right < box.left)
        box.right = box.left;
    if (box.bottom < box.top)
        box.bottom = box.top;
    return box;
}

O2DLtGeneral CCell::GetTransform() const
{
    if (m_vAlign == kAlignTop || !m_column || m_column->GetLines().empty())
        return {};
    const CRect text = GetTextRect();
    const double used = m_column->GetLines().back().bottom - m_column->GetArea().top;
    const double room = text.Height() - used;
    if (room <= 0)
        return {};
    return O2DLtTranslate(0, m_vAlign == kAlignMiddle ? room / 2 : room);
}

void CCell::UpdateCellRect()
{
    if (!m_column || !m_layout)
        return;
    const CRect text = GetTextRect();
    const CRect area(text.left, text.top, std::max(text.right, text.left + 1), text.top + kTallColumn);
    if (m_column->GetArea() != area) {
        m_column->SetArea(area);
        m_layout->Invalidate();
    }
}

void CCell::Compose()
{
    if (!m_layout || !m_story)
        return;
    UpdateCellRect();
    if (!m_layout->IsValid())
        m_layout->Compose();
}

void CCell::Uncompose()
{
    if (m_layout)
        m_layout->Uncompose();
}

bool CCell::IsComposed() const
{
    return m_layout && m_layout->IsValid();
}

int CCell::GetTextHeight()
{
    if (!m_column)
        return 0;
    Compose();
    const auto& lines = m_column->GetLines();
    if (lines.empty())
        return 0;
    return static_cast<int>(std::ceil(lines.back().bottom - m_column->GetArea().top));
}

int CCell::GetMinHeight()
{
    return GetTextHeight() + m_margins.top + m_margins.bottom;
}

int CCell::GetMinWidth()
{
    double widest = 0;
    if (m_column && m_story) {
        Compose();
        const std::wstring& text = m_story->GetText();
        for (const Story::CLine& line : m_column->GetLines()) {
            double left = 0;
            double right = 0;
            bool inWord = false;
            for (size_t i = line.start; i < line.end && i - line.start < line.charLeft.size(); ++i) {
                const size_t at = i - line.start;
                if (i >= text.size() || std::iswspace(text[i])) {
                    inWord = false;
                    continue;
                }
                if (!inWord) {
                    left = std::min(line.charLeft[at], line.charRight[at]);
                    right = std::max(line.charLeft[at], line.charRight[at]);
                    inWord = true;
                }
                left = std::min({left, line.charLeft[at], line.charRight[at]});
                right = std::max({right, line.charLeft[at], line.charRight[at]});
                widest = std::max(widest, right - left);
            }
        }
    }
    return static_cast<int>(std::ceil(widest)) + m_margins.left + m_margins.right;
}

void CCell::Paste(const CCell& source, unsigned what)
{
    if (what & kPasteFormat) {
        m_brushFill = CloneOrNull(source.m_brushFill);
        m_brushTransparency = CloneOrNull(source.m_brushTransparency);
        m_margins = source.m_margins;
        m_vAlign = source.m_vAlign;
    }
    if (what & kPasteBorders) {
        m_left = source.m_left;
        m_top = source.m_top;
    }
    if ((what & kPasteText) && source.m_story) {
        if (!m_story)
            CreateStory(m_table ? m_table->GetRoot() : nullptr);
        const Story::CStory::Fragment piece = source.m_story->Copy(0, source.m_story->GetLength());
        Clear();
        m_story->Insert(0, piece);
    }
}

bool CCell::IsEqual(const CCell& other) const
{
    if (!(m_left == other.m_left) || !(m_top == other.m_top) || m_margins != other.m_margins ||
        m_vAlign != other.m_vAlign || m_designation != other.m_designation ||
        !SameOrBothNull(m_brushFill, other.m_brushFill) ||
        !SameOrBothNull(m_brushTransparency, other.m_brushTransparency))
        return false;
    if (!m_story || !other.m_story)
        return !m_story && !other.m_story;
    return m_story->IsEqual(*other.m_story);
}

void CCell::Relocate()
{
    if (m_layout)
        m_layout->Invalidate();
    Compose();
}

Kernel::CPtr<CCellConnection> CCell::Disconnect()
{
    Story::CRoot* root = m_story ? m_story->GetRoot() : nullptr;
    Kernel::CPtr<CCellConnection> record(new CCellConnection(this, root));
    DetachRoot();
    return record;
}

CFactory& CCell::GetLoadFactory() const
{
    return FactoryOf(m_table);
}

void CCell::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    (void)schema;
    m_left.Serialize(ar);
    m_top.Serialize(ar);
    SerializeOwned(ar, m_brushFill);
    SerializeOwned(ar, m_brushTransparency);
    OCFF::Serialize(ar, m_margins.left);
    OCFF::Serialize(ar, m_margins.top);
    OCFF::Serialize(ar, m_margins.right);
    OCFF::Serialize(ar, m_margins.bottom);
    OCFF::SerializeAsByte(ar, m_vAlign);
    OCFF::SerializeAsBool(ar, m_growVertical);
    OCFF::SerializeAsBool(ar, m_noGrow);
    OCFF::Serialize(ar, m_designation);
    // The layout's class is the factory's; its record is its own.
    bool hasStory = m_story && m_layout;
    OCFF::SerializeAsBool(ar, hasStory);
    if (ar.IsStoring()) {
        if (hasStory) {
            ar.WriteObject(m_story.get());
            m_layout->Serialize(ar);
        }
        return;
    }
    if (m_vAlign < kAlignTop || m_vAlign > kAlignBottom)
        ar.ThrowArchive(CArchiveException::badSchema);
    if (!hasStory)
        return;
    Kernel::CPtr<Story::CStory> story(static_cast<Story::CStory*>(ar.ReadNewObject(Story::CStory::GetThisClass())));
    if (!story)
        ar.ThrowArchive(CArchiveException::genericException);
    Kernel::CPtr<Story::CLayout> layout = GetLoadFactory().NewLayout(this);
    layout->Serialize(ar);
    AttachStory(story, layout, nullptr, nullptr);
}

} // namespace Table
