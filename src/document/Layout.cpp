#include "document/Layout.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CInvalidArgException.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/OCFFRect.h"

VT_IMPLEMENT_SERIAL(Layout, CObject, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(CGridGuides, CObject, VERSIONABLE_SCHEMA | 10)

void CGridGuides::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (schema != 0)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::SerializeAsBool(ar, visible);
    OCFF::SerializeAsBool(ar, column);
    OCFF::SerializeAsDWord(ar, x);
    OCFF::SerializeAsDWord(ar, y);
    OCFF::SerializeAsDWord(ar, gap);
}

namespace {

void SerializeGuides(CArchive& ar, CGridGuidesArray& guides)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (schema != 0)
        ar.ThrowArchive(CArchiveException::badSchema);
    uint32_t count = static_cast<uint32_t>(guides.size());
    OCFF::Serialize(ar, count);
    if (ar.IsStoring()) {
        for (CGridGuides& g : guides)
            g.Serialize(ar);
        return;
    }
    guides.clear();
    // Each guide takes at least 18 bytes: a count beyond the record is damage.
    if (count > ar.GetRemaining() / 18)
        ar.ThrowArchive(CArchiveException::endOfFile);
    guides.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        CGridGuides g;
        g.Serialize(ar);
        guides.push_back(g);
    }
}

} // namespace

Layout::Layout(const Layout& other) : CObject(), IPropHandler() { Assign(other); }

void Layout::Assign(const Layout& other)
{
    if (this == &other)
        return;
    m_margins = other.m_margins;
    m_columns = other.m_columns;
    m_rows = other.m_rows;
    m_rowGap = other.m_rowGap;
    m_colGap = other.m_colGap;
    m_mirror = other.m_mirror;
    m_bleed = other.m_bleed;
    m_centreGuides = other.m_centreGuides;
    m_gridGuides = other.m_gridGuides;
}

const CGridGuides* Layout::GetGridGuide(int index) const
{
    return index >= 0 && index < GetGridGuideCount() ? &m_gridGuides[static_cast<size_t>(index)] : nullptr;
}

CGridGuides* Layout::GetGridGuide(int index)
{
    return const_cast<CGridGuides*>(static_cast<const Layout*>(this)->GetGridGuide(index));
}

void Layout::InsertGridGuide(const CGridGuides& guide, int index)
{
    if (index < 0)
        throw CInvalidArgException(L"grid guide index");
    if (static_cast<size_t>(index) > m_gridGuides.size())
        m_gridGuides.resize(static_cast<size_t>(index));
    m_gridGuides.insert(m_gridGuides.begin() + index, guide);
}

void Layout::RemoveGridGuide(int index)
{
    if (index < 0 || index >= GetGridGuideCount())
        throw CInvalidArgException(L"grid guide index");
    m_gridGuides.erase(m_gridGuides.begin() + index);
}

bool Layout::IsEqual(const Layout& other) const
{
    return m_margins == other.m_margins && m_columns == other.m_columns && m_rows == other.m_rows &&
           m_rowGap == other.m_rowGap && m_colGap == other.m_colGap && m_mirror == other.m_mirror &&
           m_bleed == other.m_bleed && m_centreGuides == other.m_centreGuides && m_gridGuides == other.m_gridGuides;
}

bool Layout::IsEqualWithFlags(const Layout& other, unsigned flags) const
{
    if (m_columns != other.m_columns || m_rows != other.m_rows || m_mirror != other.m_mirror)
        return false;
    if (flags & kCompareGridOnly)
        return true;
    return m_rowGap == other.m_rowGap && m_colGap == other.m_colGap && m_bleed == other.m_bleed &&
           m_margins == other.m_margins && m_centreGuides == other.m_centreGuides &&
           m_gridGuides == other.m_gridGuides;
}

void Layout::Turn(bool topToLeft)
{
    int32_t lastColumnGap = 0, lastRowGap = 0;
    for (const CGridGuides& g : m_gridGuides)
        (g.column ? lastColumnGap : lastRowGap) = g.gap;
    for (CGridGuides& g : m_gridGuides) {
        const int32_t oldX = g.x;
        g.column = !g.column;
        g.x = g.y;
        g.y = topToLeft ? oldX - m_margins.left + m_margins.right : oldX;
        g.gap = g.column ? lastRowGap : lastColumnGap;
    }
    const CRect m = m_margins;
    m_margins = topToLeft ? CRect(m.top, m.right, m.bottom, m.left) : CRect(m.bottom, m.left, m.top, m.right);
    std::swap(m_columns, m_rows);
    std::swap(m_colGap, m_rowGap);
}

void Layout::TurnTopToLeft() { Turn(true); }
void Layout::TurnBottomToLeft() { Turn(false); }

void Layout::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_margins);
    OCFF::SerializeAsDWord(ar, m_columns);
    OCFF::SerializeAsDWord(ar, m_rows);
    OCFF::SerializeAsDWord(ar, m_colGap);
    OCFF::SerializeAsBool(ar, m_mirror);
    if (schema > 0)
        SerializeGuides(ar, m_gridGuides);
    if (schema > 1)
        OCFF::SerializeAsDWord(ar, m_rowGap);
    if (schema > 2)
        OCFF::SerializeAsDWord(ar, m_bleed);
    if (schema > 3)
        OCFF::SerializeAsBool(ar, m_centreGuides);
}

bool Layout::GetProperties(IClassProperty* bag) const
{
    WriteRectProperty(bag, L"Margins", m_margins, CRect());
    PropWriteInt(bag, L"Columns", m_columns, 1);
    PropWriteInt(bag, L"Rows", m_rows, 1);
    // A zero default keeps the 1/8 inch gaps in the file.
    PropWriteInt(bag, L"RowGap", m_rowGap, 0);
    PropWriteInt(bag, L"ColGap", m_colGap, 0);
    PropWriteBool(bag, L"Mirror", m_mirror, false);
    PropWriteInt(bag, L"Bleed", m_bleed, 0);
    PropWriteBool(bag, L"CentreGuides", m_centreGuides, false);
    if (!m_gridGuides.empty()) {
        IClassProperty* list = bag->AddProperty(L"GridGuides");
        for (const CGridGuides& g : m_gridGuides) {
            IClassProperty* item = list->AddProperty(IClassProperty::ITEM_TAG);
            PropWriteBool(item, L"Visible", g.visible, true);
            PropWriteBool(item, L"Column", g.column, true);
            PropWriteInt(item, L"XCoordinate", g.x, 0);
            PropWriteInt(item, L"YCoordinate", g.y, 0);
            PropWriteInt(item, L"Gap", g.gap, 0);
        }
    }
    return true;
}

bool Layout::SetProperties(IClassProperty* bag)
{
    ReadRectProperty(bag, L"Margins", m_margins, CRect());
    PropReadInt(bag, L"Columns", m_columns, 1);
    PropReadInt(bag, L"Rows", m_rows, 1);
    PropReadInt(bag, L"RowGap", m_rowGap, 0);
    PropReadInt(bag, L"ColGap", m_colGap, 0);
    PropReadBool(bag, L"Mirror", m_mirror, false);
    PropReadInt(bag, L"Bleed", m_bleed, 0);
    PropReadBool(bag, L"CentreGuides", m_centreGuides, false);
    if (IClassProperty* list = bag->GetChild(L"GridGuides")) {
        const std::vector<IClassProperty*> items = list->GetChildren(IClassProperty::ITEM_TAG);
        m_gridGuides.assign(items.size(), CGridGuides{});
        for (size_t i = 0; i < items.size(); ++i) {
            CGridGuides& g = m_gridGuides[i];
            PropReadBool(items[i], L"Visible", g.visible, true);
            PropReadBool(items[i], L"Column", g.column, true);
            PropReadInt(items[i], L"XCoordinate", g.x, 0);
            PropReadInt(items[i], L"YCoordinate", g.y, 0);
            PropReadInt(items[i], L"Gap", g.gap, 0);
        }
    }
    return true;
}
