#include "platform/table/CellFormat.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/TableArchive.h"

namespace Table {

namespace {

template <class T>
Kernel::CPtr<T> CopyDelta(const T* delta)
{
    return delta ? Kernel::CPtr<T>(new T(*delta)) : nullptr;
}

template <class T>
bool SameDelta(const Kernel::CPtr<T>& a, const Kernel::CPtr<T>& b)
{
    return (!a || !b) ? (!a && !b) : *a == *b;
}

template <class T>
void SerializeDelta(CArchive& ar, Kernel::CPtr<T>& delta)
{
    bool present = delta != nullptr;
    OCFF::SerializeAsBool(ar, present);
    if (!present) {
        delta.reset();
        return;
    }
    if (!ar.IsStoring())
        delta.reset(new T);
    delta->Serialize(ar);
}

} // namespace

CellFormat::CellFormat(const CellFormat& other)
{
    *this = other;
}

CellFormat& CellFormat::operator=(const CellFormat& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_fill = CloneOrNull(other.m_fill);
    m_transparency = CloneOrNull(other.m_transparency);
    m_glyphAtts = CopyDelta(other.m_glyphAtts.get());
    m_paraAtts = CopyDelta(other.m_paraAtts.get());
    m_margins = other.m_margins;
    m_vAlign = other.m_vAlign;
    m_borders = other.m_borders;
    return *this;
}

CellFormat::~CellFormat() = default;

void CellFormat::SetFill(const OrvelGDI::CFill* fill)
{
    m_fill = fill ? fill->Clone() : nullptr;
}

void CellFormat::SetTransparency(const OrvelGDI::CFill* transparency)
{
    m_transparency = transparency ? transparency->Clone() : nullptr;
}

void CellFormat::SetGlyphAtts(const Story::CGlyphAttsDelta* atts)
{
    m_glyphAtts = CopyDelta(atts);
}

void CellFormat::SetParaAtts(const Story::CParaAttsDelta* atts)
{
    m_paraAtts = CopyDelta(atts);
}

bool CellFormat::GetVAlign(int& align) const
{
    if (!m_vAlign)
        return false;
    align = *m_vAlign;
    return true;
}

const CCellBorder* CellFormat::GetCellBorder(int type) const
{
    const auto it = m_borders.find(type);
    return it == m_borders.end() ? nullptr : &it->second;
}

void CellFormat::Clear()
{
    *this = CellFormat();
}

void CellFormat::ApplyTo(CCell& cell, bool firstRow, bool firstColumn) const
{
    if (m_fill)
        cell.SetBrushFill(m_fill.get());
    if (m_transparency)
        cell.SetBrushTransparency(m_transparency.get());
    if (m_margins)
        cell.SetMargin(m_margins->left, m_margins->top, m_margins->right, m_margins->bottom);
    if (m_vAlign)
        cell.SetVAlignType(*m_vAlign);
    const CCellBorder* top = GetCellBorder(firstRow ? kTop : kInsideH);
    const CCellBorder* left = GetCellBorder(firstColumn ? kLeft : kInsideV);
    if (top)
        cell.SetBorder(CCell::kTop, *top);
    if (left)
        cell.SetBorder(CCell::kLeft, *left);
    if (const CCellBorder* bottom = GetCellBorder(kBottom))
        cell.SetBorder(CCell::kBottom, *bottom);
    if (const CCellBorder* right = GetCellBorder(kRight))
        cell.SetBorder(CCell::kRight, *right);
    Story::CStory* story = cell.GetStory();
    if (story && (m_paraAtts || m_glyphAtts)) {
        const size_t end = story->GetLength();
        if (m_paraAtts)
            story->ApplyDelta(0, end, *m_paraAtts);
        if (m_glyphAtts)
            story->ApplyDelta(0, end, *m_glyphAtts);
    }
}

bool CellFormat::IsEqual(const CellFormat& other) const
{
    return m_name == other.m_name && SameOrBothNull(m_fill, other.m_fill) &&
           SameOrBothNull(m_transparency, other.m_transparency) && SameDelta(m_glyphAtts, other.m_glyphAtts) &&
           SameDelta(m_paraAtts, other.m_paraAtts) && m_margins == other.m_margins && m_vAlign == other.m_vAlign &&
           m_borders == other.m_borders;
}

void CellFormat::Serialize(CArchive& ar)
{
    OCFF::Serialize(ar, m_name);
    SerializeOwned(ar, m_fill);
    SerializeOwned(ar, m_transparency);
    SerializeDelta(ar, m_glyphAtts);
    SerializeDelta(ar, m_paraAtts);
    bool hasMargins = m_margins.has_value();
    OCFF::SerializeAsBool(ar, hasMargins);
    CRect margins = m_margins.value_or(CRect());
    if (hasMargins) {
        OCFF::Serialize(ar, margins.left);
        OCFF::Serialize(ar, margins.top);
        OCFF::Serialize(ar, margins.right);
        OCFF::Serialize(ar, margins.bottom);
    }
    bool hasAlign = m_vAlign.has_value();
    OCFF::SerializeAsBool(ar, hasAlign);
    int align = m_vAlign.value_or(0);
    if (hasAlign)
        OCFF::SerializeAsByte(ar, align);
    if (ar.IsStoring()) {
        ar.WriteCount(m_borders.size());
        for (auto& [type, border] : m_borders) {
            ar << static_cast<uint8_t>(type);
            const_cast<CCellBorder&>(border).Serialize(ar);
        }
        return;
    }
    m_margins = hasMargins ? std::optional<CRect>(margins) : std::nullopt;
    m_vAlign = hasAlign ? std::optional<int>(align) : std::nullopt;
    m_borders.clear();
    const uint64_t count = ar.ReadCount(2);
    for (uint64_t i = 0; i < count; ++i) {
        uint8_t type = 0;
        ar >> type;
        if (type == 0 || type > kInsideV || (type & (type - 1)) != 0)
            ar.ThrowArchive(CArchiveException::genericException);
        m_borders[type].Serialize(ar);
    }
}

} // namespace Table
