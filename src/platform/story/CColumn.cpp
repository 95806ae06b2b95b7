#include "platform/story/CColumn.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <vector>

namespace Story {

VT_IMPLEMENT_DYNCREATE(CColumn, CObject)

namespace {

const wchar_t kArea[] = L"Area";
const wchar_t kArtistic[] = L"Artistic";
const wchar_t kOrigin[] = L"Origin";
const wchar_t kPage[] = L"Page";

// Points of an attribute; false unless it holds exactly `count`.
bool ReadPoints(IClassProperty* node, const wchar_t* key, std::vector<CVariantPoint>& points, int count)
{
    CVariant v;
    return node->GetAttribute(key, v) && v.GetArray(points) == count;
}

} // namespace

void CColumn::AddWrapShape(const CWrapShape* shape)
{
    if (shape)
        m_wrapShapes.emplace_back(shape);
}

bool CColumn::RemoveWrapShape(const CWrapShape* shape)
{
    for (auto it = m_wrapShapes.begin(); it != m_wrapShapes.end(); ++it)
        if (it->get() == shape) {
            m_wrapShapes.erase(it);
            return true;
        }
    return false;
}

void CColumn::SetLines(std::vector<CLine> lines, size_t start, size_t end)
{
    m_lines = std::move(lines);
    m_start = start;
    m_end = end;
}

void CColumn::ShiftOffsets(long delta, long paragraphDelta)
{
    auto move = [delta](size_t& offset) { offset = size_t(long(offset) + delta); };
    for (CLine& line : m_lines) {
        move(line.start);
        move(line.end);
        line.paragraph = size_t(long(line.paragraph) + paragraphDelta);
        for (CLineRun& run : line.runs) {
            move(run.start);
            move(run.end);
        }
    }
    move(m_start);
    move(m_end);
}

void CColumn::Uncompose()
{
    m_lines.clear();
    m_notePlacer.reset();
    m_start = m_end = 0;
}

CColumn::CColumn(const CColumn& other)
    : IPropHandler(other), CObject(), Kernel::CRefCount(), m_area(other.m_area), m_artistic(other.m_artistic),
      m_origin(other.m_origin), m_pageNumber(other.m_pageNumber), m_note(other.m_note)
{
}

CColumn& CColumn::operator=(const CColumn& other)
{
    m_area = other.m_area;
    m_artistic = other.m_artistic;
    m_origin = other.m_origin;
    m_pageNumber = other.m_pageNumber;
    m_note = other.m_note;
    return *this;
}

bool CColumn::IsEqual(const CColumn& other) const
{
    return m_area == other.m_area && m_artistic == other.m_artistic && m_origin == other.m_origin &&
           m_pageNumber == other.m_pageNumber;
}

void CColumn::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_area.left << m_area.top << m_area.right << m_area.bottom << m_artistic << m_origin.x << m_origin.y
           << static_cast<int32_t>(m_pageNumber);
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    int32_t page = 0;
    ar >> m_area.left >> m_area.top >> m_area.right >> m_area.bottom >> m_artistic >> m_origin.x >> m_origin.y >> page;
    m_pageNumber = page;
}

bool CColumn::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(kArea, CVariant(std::vector<CVariantPoint>{{m_area.left, m_area.top},
                                                                  {m_area.right, m_area.bottom}}));
    if (m_artistic) {
        node->AddAttribute(kArtistic, CVariant(true));
        node->AddAttribute(kOrigin, CVariant(std::vector<CVariantPoint>{{m_origin.x, m_origin.y}}));
    }
    if (m_pageNumber != 0)
        node->AddAttribute(kPage, CVariant(static_cast<int32_t>(m_pageNumber)));
    return true;
}

bool CColumn::SetProperties(IClassProperty* node)
{
    std::vector<CVariantPoint> points;
    if (ReadPoints(node, kArea, points, 2))
        m_area = CRect{points[0].x, points[0].y, points[1].x, points[1].y};
    CVariant v;
    m_artistic = node->GetAttribute(kArtistic, v) && v.ToBool();
    m_origin = ReadPoints(node, kOrigin, points, 1) ? CPoint{points[0].x, points[0].y} : CPoint{};
    m_pageNumber = node->GetAttribute(kPage, v) ? v.ToInt() : 0;
    return true;
}

bool CColumn::TryFitWrapShape(const std::vector<Kernel::CPtr<const CWrapShape>>& shapes, double& left, double width,
                              double top, double bottom, double boundLeft, double boundRight, int direction)
{
    // Each pass moves past one shape at least: as many passes as shapes settle it.
    bool settled = false;
    for (size_t pass = 0; pass <= shapes.size() && !settled; ++pass) {
        bool moved = false;
        for (const auto& shape : shapes) {
            double from = 0, to = 0;
            if (!shape || !shape->Extent(top, bottom, from, to) || to <= left || from >= left + width)
                continue;
            left = direction < 0 ? from - width : to;
            moved = true;
        }
        settled = !moved;
    }
    return settled && left >= boundLeft - 0.5 && left + width <= boundRight + 0.5;
}

} // namespace Story
