#include "objects/CPageHint.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <cstdio>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(CPageHint, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Icon resources and name strings of the types 0 to 8.
constexpr unsigned kIcons[CPageHint::kTypeCount] = {21153, 21154, 21157, 21146, 21147, 21151, 21152, 21155, 21156};
constexpr unsigned kNames[CPageHint::kTypeCount] = {4666, 4667, 4672, 4660, 4663, 4664, 4665, 4669, 4671};
const wchar_t* const kFallbackNames[CPageHint::kTypeCount] = {
    L"Light Bulb", L"Lightning", L"Post It", L"Comment", L"Help", L"Insert Text", L"Key", L"New Paragraph", L"Paragraph"};
// A pale colour per type, blue first as the system stores colours.
constexpr uint32_t kColours[CPageHint::kTypeCount] = {0x80FFFF, 0x80C0FF, 0x80FFFF, 0xFFE0C0, 0xC0FFC0,
                                                      0xFFC0FF, 0xC0C0C0, 0xE0E0FF, 0xFFFFE0};
} // namespace

CPageHint::CPageHint(const CPageHint& other)
    : CObject(), m_owner(nullptr), m_title(other.m_title), m_text(other.m_text), m_type(other.m_type),
      m_position(other.m_position), m_selection(other.m_selection), m_modified(other.m_modified)
{
}

void CPageHint::SetTitle(std::wstring title)
{
    m_title = std::move(title);
    Touch();
}

void CPageHint::SetText(std::wstring text)
{
    m_text = std::move(text);
    Touch();
}

void CPageHint::SetType(int type)
{
    if (type == -1 || type == m_type)
        return;
    m_type = type;
    Touch();
}

unsigned CPageHint::GetTypeIcon(int type)
{
    return type >= 1 && type < kTypeCount ? kIcons[type] : kIcons[0];
}

std::wstring CPageHint::GetTypeName(int type)
{
    if (type < 0 || type >= kTypeCount)
        return {};
    std::wstring text;
    return OCResString::Lookup(kNames[type], text) ? text : kFallbackNames[type];
}

std::wstring CPageHint::GetModificationText() const
{
    const std::time_t t = static_cast<std::time_t>(m_modified.GetTime());
    std::tm local{};
    localtime_r(&t, &local);
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return buffer;
}

void CPageHint::Draw(CRenderContext& rc) const
{
    const double size = kIconPixels * rc.OneLogicalPixel();
    const uint32_t colour = m_type >= 0 && m_type < kTypeCount ? kColours[m_type] : kColours[0];
    rc.PushPen(CGDIPen(CRGBColour(0), rc.OneLogicalPixel()));
    rc.PushBrush(CGDIBrush(CRGBColour(colour)));
    rc.Rectangle(m_position.x, m_position.y, m_position.x + size, m_position.y + size);
    rc.PopBrush();
    rc.PopPen();
}

void CPageHint::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_title);
    OCFF::Serialize(ar, m_text);
    OCFF::Serialize(ar, m_type);
    OCFF::Serialize(ar, m_position.x);
    OCFF::Serialize(ar, m_position.y);
    OCFF::Serialize(ar, m_selection.x);
    OCFF::Serialize(ar, m_selection.y);
    OCFF::Serialize(ar, m_modified);
}

bool CPageHint::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"Title", m_title);
    PropWriteString(bag, L"Text", m_text);
    PropWriteInt(bag, L"Type", m_type, 0);
    PropWriteInt(bag, L"X", m_position.x, 0);
    PropWriteInt(bag, L"Y", m_position.y, 0);
    PropWriteInt(bag, L"AnchorX", m_selection.x, 0);
    PropWriteInt(bag, L"AnchorY", m_selection.y, 0);
    PropWriteString(bag, L"Modified", std::to_wstring(m_modified.GetTime()));
    return true;
}

bool CPageHint::SetProperties(IClassProperty* bag)
{
    PropReadStringDefault(bag, L"Title", m_title, std::wstring());
    PropReadStringDefault(bag, L"Text", m_text, std::wstring());
    PropReadInt(bag, L"Type", m_type, 0);
    PropReadInt(bag, L"X", m_position.x, 0);
    PropReadInt(bag, L"Y", m_position.y, 0);
    PropReadInt(bag, L"AnchorX", m_selection.x, 0);
    PropReadInt(bag, L"AnchorY", m_selection.y, 0);
    std::wstring modified;
    if (PropReadString(bag, L"Modified", modified)) {
        try {
            m_modified = CTime(std::stoll(modified));
        } catch (const std::exception&) {
            m_modified = CTime();
        }
    }
    return true;
}
