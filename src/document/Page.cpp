#include "document/Page.h"

#include "attributes/PageNumberFormat.h"
#include "document/Spread.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/OCFFRect.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CVariant.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(Page, CObject, VERSIONABLE_SCHEMA | 10)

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
    : IPropHandler(), CObject(), m_rawRect(other.m_rawRect), m_landscape(other.m_landscape), m_layout(other.m_layout)
{
    SetNumbering(other.m_numbering.get());
}

Page::~Page() = default;

CRect Page::GetMarginRect() const
{
    CRect r = GetRect();
    const CRect& m = m_layout.GetMargins();
    return CRect(r.left + m.left, r.top + m.top, r.right - m.right, r.bottom - m.bottom);
}

void Page::SetNumbering(const PageNumberFormat* numbering)
{
    if (numbering != m_numbering.get())
        m_numbering = numbering ? numbering->Clone() : nullptr;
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
    if (m_landscape != other.m_landscape || m_rawRect != other.m_rawRect || !m_layout.IsEqual(other.m_layout))
        return false;
    if (!m_numbering || !other.m_numbering)
        return !m_numbering && !other.m_numbering;
    return *m_numbering == *other.m_numbering;
}

void Page::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_rawRect);
    m_layout.Serialize(ar);
    if (ar.IsStoring())
        ar.WriteObject(ar.IsObjectMapped(m_master) ? m_master : nullptr);
    else
        m_master = static_cast<Spread*>(ar.ReadReference(RUNTIME_CLASS(Spread)));
    if (schema > 0) {
        bool hasMaster = true;
        OCFF::Serialize(ar, hasMaster);
        if (!hasMaster)
            m_master = nullptr;
    }
    if (schema < 2)
        return;
    OCFF::Serialize(ar, m_landscape);
    bool numbered = m_numbering != nullptr;
    OCFF::Serialize(ar, numbered);
    if (!numbered) {
        m_numbering.reset();
        return;
    }
    if (!m_numbering)
        m_numbering = std::make_unique<PageNumberFormat>();
    OCFF::Serialize(ar, m_numbering->Format);
    OCFF::Serialize(ar, m_numbering->First);
    OCFF::Serialize(ar, m_numbering->Continue);
    OCFF::Serialize(ar, m_numbering->Pad);
    OCFF::Serialize(ar, m_numbering->PadDigits);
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
    PutChildProperties(bag, L"Layout", m_layout);
    PropWriteBoolAlways(bag, L"HasLandscape", true);
    // Readers older than the orientation flag read "Rect" alone.
    WriteRectAlways(bag, L"Rect", m_rawRect);
    WriteRectAlways(bag, L"RawRect", m_rawRect);
    PropWriteBool(bag, L"Landscape", m_landscape, false);
    if (m_master || bag->GetSaveDefaults())
        WritePropertyReference(bag->AddProperty(L"MasterSpread"), m_master);
    if (m_numbering)
        PutChildProperties(bag, L"Numbering", *m_numbering);
    return true;
}

bool Page::SetProperties(IClassProperty* bag)
{
    GetChildProperties(bag, L"Layout", m_layout);
    bool withOrientation = false;
    PropReadBool(bag, L"HasLandscape", withOrientation, false);
    if (withOrientation) {
        ReadRectProperty(bag, L"RawRect", m_rawRect, CRect());
        PropReadBool(bag, L"Landscape", m_landscape, false);
    } else {
        ReadRectProperty(bag, L"Rect", m_rawRect, CRect());
        m_landscape = false;
    }
    if (Spread* master = ReadPropertyReference<Spread>(bag->GetChild(L"MasterSpread")))
        m_master = master;
    if (bag->GetChild(L"Numbering")) {
        auto numbering = std::make_unique<PageNumberFormat>();
        GetChildProperties(bag, L"Numbering", *numbering);
        m_numbering = std::move(numbering);
    }
    return true;
}
