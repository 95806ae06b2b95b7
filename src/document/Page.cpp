#include "document/Page.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CVariant.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(Page, CObject)

namespace {
// 210 by 297 mm at 72000 units per inch.
constexpr int32_t kA4Width = 595276;
constexpr int32_t kA4Height = 841890;
} // namespace

Page::Page()
    : m_rawRect(0, 0, kA4Width, kA4Height)
{
}

Page::Page(const CRect& rect, bool landscape)
    : m_rawRect(rect.left, rect.top, std::max(rect.right, rect.left + kMinimumSize),
                std::max(rect.bottom, rect.top + kMinimumSize)),
      m_landscape(landscape)
{
}

Page::Page(const Page& other)
    : CObject(), m_rawRect(other.m_rawRect), m_landscape(other.m_landscape)
{
}

CRect Page::GetRect() const
{
    if (!m_landscape)
        return m_rawRect;
    return CRect(m_rawRect.left, m_rawRect.top, m_rawRect.left + m_rawRect.Height(),
                 m_rawRect.top + m_rawRect.Width());
}

void Page::SetRect(const CRect& rect, bool landscape)
{
    m_rawRect = rect;
    m_landscape = landscape;
}

bool Page::IsSameAs(const Page& other) const
{
    return m_landscape == other.m_landscape && m_rawRect == other.m_rawRect;
}

namespace {

// Page rectangles are written whatever their value.
void WriteRectAlways(IClassProperty* bag, const wchar_t* key, const CRect& r)
{
    bag->AddAttribute(key, CVariant(std::vector<CVariantPoint>{{r.left, r.top}, {r.right, r.bottom}}));
}

} // namespace

bool Page::GetProperties(IClassProperty* bag) const
{
    PropWriteBoolAlways(bag, L"HasLandscape", true);
    // Readers older than the orientation flag read "Rect" alone.
    WriteRectAlways(bag, L"Rect", m_rawRect);
    WriteRectAlways(bag, L"RawRect", m_rawRect);
    PropWriteBool(bag, L"Landscape", m_landscape, false);
    return true;
}

bool Page::SetProperties(IClassProperty* bag)
{
    bool withOrientation = false;
    PropReadBool(bag, L"HasLandscape", withOrientation, false);
    if (withOrientation) {
        ReadRectProperty(bag, L"RawRect", m_rawRect, CRect());
        PropReadBool(bag, L"Landscape", m_landscape, false);
    } else {
        ReadRectProperty(bag, L"Rect", m_rawRect, CRect());
        m_landscape = false;
    }
    return true;
}
