#include "platform/table/CellRule.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"

namespace Table {

namespace {

// [begin, end) of the lines one axis of a rule covers among `count` lines
// whose body is [bodyBegin, bodyEnd).
void Span(int first, int last, int count, int bodyEnd, int& begin, int& end)
{
    begin = first > 0 ? first - 1 : count + first;
    end = last > 0 ? last : (last < 0 ? count + last + 1 : bodyEnd);
}

bool AxisCovers(int i, int first, int last, const CellRule::Mod& mod, int count, int before, int after)
{
    const int bodyBegin = before;
    const int bodyEnd = count - after;
    int begin = 0;
    int end = 0;
    Span(first, last, count, bodyEnd, begin, end);
    if (i < begin || i >= end)
        return false;
    if (mod.period <= 1 || i < bodyBegin || i >= bodyEnd)
        return true;
    const int phase = (i - bodyBegin) % mod.period;
    return phase >= mod.first && phase <= mod.last;
}

void AxisRect(int first, int last, const CellRule::Mod& mod, int count, int before, int after, int32_t& begin,
              int32_t& end)
{
    const int bodyBegin = before;
    const int bodyEnd = count - after;
    int b = 0;
    int e = 0;
    Span(first, last, count, bodyEnd, b, e);
    if (mod.period > 1) {
        b = bodyBegin + mod.first;
        e = bodyBegin + mod.last + 1;
    }
    begin = b;
    end = e;
}

void SerializeMod(CArchive& ar, CellRule::Mod& mod)
{
    OCFF::Serialize(ar, mod.period);
    OCFF::Serialize(ar, mod.first);
    OCFF::Serialize(ar, mod.last);
}

} // namespace

bool CellRule::Covers(int x, int y, const CSize& size, const CRect& borders) const
{
    return AxisCovers(x, m_firstX, m_lastX, m_xMod, size.cx, borders.left, borders.right) &&
           AxisCovers(y, m_firstY, m_lastY, m_yMod, size.cy, borders.top, borders.bottom);
}

CRect CellRule::GetRect(const CSize& size, const CRect& borders) const
{
    CRect rect;
    AxisRect(m_firstX, m_lastX, m_xMod, size.cx, borders.left, borders.right, rect.left, rect.right);
    AxisRect(m_firstY, m_lastY, m_yMod, size.cy, borders.top, borders.bottom, rect.top, rect.bottom);
    return rect;
}

void CellRule::Serialize(CArchive& ar)
{
    OCFF::Serialize(ar, m_firstX);
    OCFF::Serialize(ar, m_lastX);
    OCFF::Serialize(ar, m_firstY);
    OCFF::Serialize(ar, m_lastY);
    SerializeMod(ar, m_xMod);
    SerializeMod(ar, m_yMod);
    OCFF::Serialize(ar, m_format);
    if (!ar.IsStoring() && (m_xMod.period < 1 || m_yMod.period < 1 || m_format < 0))
        ar.ThrowArchive(CArchiveException::genericException);
}

} // namespace Table
