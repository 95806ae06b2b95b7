#include "web/objects/forms/WebFormComboboxObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"
#include "document/core/MergeTokens.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(WebFormComboboxObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t* const kItemTypeNames[] = {L"TopLevelOption", L"Group", L"GroupedOption", L""};
constexpr int32_t kPx = WebFormBaseObject::kUnitsPerPixel;
constexpr int32_t kArrowColumn = 18 * kPx;

CRGBColour ComboRgb(uint32_t rgb)
{
    return CRGBColour(MakeRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

// A small filled triangle pointing up or down, centred in the rectangle.
void DrawArrow(CRenderContext& rc, const CRect& r, bool up)
{
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double half = std::min(r.Width(), r.Height()) / 4.0;
    const O2DDblPoint points[] = {
        {cx - half, up ? cy + half / 2 : cy - half / 2},
        {cx + half, up ? cy + half / 2 : cy - half / 2},
        {cx, up ? cy - half / 2 : cy + half / 2},
    };
    const size_t counts[] = {3};
    rc.PolyPolygon(points, counts, 1);
}

} // namespace

// --- Item ---

WebFormComboboxObject::Item::Item(int t, std::wstring n, std::wstring v, bool d, bool s)
    : type(t), name(std::move(n)), value(std::move(v)), disabled(d), selected(s)
{
}

WebFormComboboxObject::Item::Item(const Item& other)
    : HTMLAnnotationListOwner(other), type(other.type), name(other.name), value(other.value),
      disabled(other.disabled), selected(other.selected)
{
}

WebFormComboboxObject::Item& WebFormComboboxObject::Item::operator=(const Item& other)
{
    if (&other == this)
        return *this;
    CopyAllFrom(other);
    type = other.type;
    name = other.name;
    value = other.value;
    disabled = other.disabled;
    selected = other.selected;
    return *this;
}

bool WebFormComboboxObject::Item::operator==(const Item& o) const
{
    return type == o.type && name == o.name && value == o.value && disabled == o.disabled && selected == o.selected &&
           IsSameFragments(o);
}

void WebFormComboboxObject::Item::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kItemSchema);
    HTMLAnnotationListOwner::Serialize(ar);
    if (ar.IsStoring()) {
        std::wstring storedName = name, storedValue = value;
        EncodeMergeTokens(storedName);
        EncodeMergeTokens(storedValue);
        ar << static_cast<uint16_t>(type) << storedName << storedValue << disabled << selected;
        return;
    }
    uint16_t t = 0;
    ar >> t >> name >> value >> disabled >> selected;
    type = t <= kGroupedOption ? static_cast<int>(t) : static_cast<int>(kTopLevelOption);
    if (schema >= 2) {
        DecodeMergeTokens(name);
        DecodeMergeTokens(value);
    }
}

bool WebFormComboboxObject::Item::WriteItemProperties(IClassProperty* node) const
{
    WriteProperties(node);
    PropWriteEnum(node, L"Type", type, kTopLevelOption, kItemTypeNames);
    WriteHtmlStringProperty(node, L"Name", name);
    WriteHtmlStringProperty(node, L"Value", value);
    PropWriteBool(node, L"Disabled", disabled, false);
    PropWriteBool(node, L"Selected", selected, false);
    return true;
}

bool WebFormComboboxObject::Item::ReadItemProperties(IClassProperty* node)
{
    const bool fragments = ReadProperties(node);
    PropReadEnum(node, L"Type", type, kTopLevelOption, kItemTypeNames);
    ReadHtmlStringProperty(node, L"Name", name);
    ReadHtmlStringProperty(node, L"Value", value);
    PropReadBool(node, L"Disabled", disabled, false);
    PropReadBool(node, L"Selected", selected, false);
    return fragments;
}

// --- The list ---

WebFormComboboxObject::WebFormComboboxObject(const WebFormComboboxObject& other)
    : WebFormBaseObject(other), m_multiple(other.m_multiple), m_items(other.m_items)
{
}

void WebFormComboboxObject::CopyOwnFieldsFrom(const WebFormBaseObject& other)
{
    const auto& list = static_cast<const WebFormComboboxObject&>(other); // same class, checked by the caller
    m_multiple = list.m_multiple;
    m_items = list.m_items;
    m_contentWidthValid = false;
}

bool WebFormComboboxObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!WebFormBaseObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const WebFormComboboxObject&>(other);
    return m_multiple == o.m_multiple && m_items == o.m_items;
}

int WebFormComboboxObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitWebFormComboboxObject(this) : WALK_STOP;
}

void WebFormComboboxObject::SetOptions(Items items)
{
    m_items = std::move(items);
    m_contentWidthValid = false;
    InvalidateBounds();
}

std::wstring WebFormComboboxObject::JoinValues() const
{
    std::wstring joined;
    for (const Item& item : m_items)
        joined += item.value + L";";
    return joined;
}

int WebFormComboboxObject::GetRowCount(int32_t height) const
{
    const int rows = (height / kPx - 6) / 16;
    return std::max(1, std::min(rows, static_cast<int>(m_items.size())));
}

int32_t WebFormComboboxObject::GetContentWidth() const
{
    if (!m_contentWidthValid) {
        double widest = 0;
        for (const Item& item : m_items) {
            double width = MeasureControlText(item.name);
            if (item.type == Item::kGroup)
                width += 4 * kPx;
            else if (item.type == Item::kGroupedOption)
                width += 18 * kPx;
            widest = std::max(widest, width);
        }
        m_contentWidth = static_cast<int32_t>(std::lround(widest)) + 25 * kPx;
        m_contentWidthValid = true;
    }
    return m_contentWidth;
}

void WebFormComboboxObject::SetRect(const CRect& rect)
{
    PlaceAtCorner(rect);
}

void WebFormComboboxObject::ApplyScale(const O2DLtScale& scale)
{
    // The width follows the entries; the height snaps between one row and
    // one row per entry.
    const int32_t height = GetBBox(true).Height();
    double sy = scale.GetScaleY();
    if (height > 0) {
        const double scaled = height * sy;
        const double tallest = double(std::max<size_t>(m_items.size(), 1) * 16 + 6) * kPx;
        if (scaled >= kMinHeight) {
            if (scaled > tallest)
                sy = tallest / height;
        } else {
            sy = double(kMinHeight) / height;
        }
    }
    WebFormBaseObject::ApplyScale(O2DLtScale(1, sy));
}

void WebFormComboboxObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    CRect base = GetBaseRect();
    GetScale().ApplyTo(base);
    const int rows = GetRowCount(std::abs(base.Height()));
    const CRect box(0, 0, GetContentWidth(), (rows * 16 + 6) * kPx);
    SetPathBBox(box);
    SetBoxes(box, box, box);
}

void WebFormComboboxObject::DrawItem(CRenderContext& rc, const Item& item, const CRect& row, bool highlight) const
{
    CRect r = row;
    if (item.type == Item::kGroupedOption)
        r.left += 3375;
    if (r.Width() <= 0)
        return;
    const bool marked = highlight && item.selected;
    uint32_t text = IsDisabled() || item.disabled ? kDisabledText : kBlack;
    if (marked) {
        rc.PushPen(CGDIPen::GetNull());
        rc.PushBrush(CGDIBrush(ComboRgb(0x3399FF)));
        rc.Rectangle(r.left, r.top, r.right, r.bottom);
        rc.PopBrush();
        rc.PopPen();
        text = IsDisabled() ? kDisabledText : kWhite;
    }
    const CGDIFont font(GetControlFontFace(), kControlFontHeight, item.type == Item::kGroup);
    const CTextExtent extent = rc.MeasureString(font, item.name);
    rc.PushClipRect(r.left, r.top, r.right, r.bottom);
    rc.PushBrush(CGDIBrush(ComboRgb(text)));
    rc.DrawString(font, O2DDblPoint(r.left + 2 * kPx, r.top + extent.ascent), item.name);
    rc.PopBrush();
    rc.PopClipArea();
}

int WebFormComboboxObject::Render(CRenderContext& rc)
{
    const CRect box = GetBBox(true);
    if (box.Width() <= 0 || box.Height() <= 0)
        return 0;
    DrawControlBox(rc, box, IsDisabled() ? kDisabledFill : kWhite, kListBorder);
    const int rows = GetRowCount(box.Height());
    if (box.Width() > 6 * kPx && box.Height() > 6 * kPx) {
        const CRect column(std::max(box.left, box.right - kArrowColumn), box.top, box.right, box.bottom);
        rc.PushPen(CGDIPen::GetNull());
        rc.PushBrush(CGDIBrush(ComboRgb(IsDisabled() ? kDisabledText : 0x404040)));
        if (rows == 1 && !m_multiple) {
            DrawArrow(rc, column, false);
        } else {
            const int32_t part = rows == 1 ? 8 * kPx : 16 * kPx;
            DrawArrow(rc, CRect(column.left, column.top, column.right, column.top + part), true);
            DrawArrow(rc, CRect(column.left, column.bottom - part, column.right, column.bottom), false);
        }
        rc.PopBrush();
        rc.PopPen();
    }
    CRect row(box.left, box.top, box.right - kArrowColumn, box.top + 18 * kPx);
    if (rows == 1) {
        // A closed list shows its last selected entry, else its first.
        const Item* shown = m_items.empty() ? nullptr : &m_items.front();
        for (const Item& item : m_items)
            if (item.selected)
                shown = &item;
        if (shown)
            DrawItem(rc, *shown, row, false);
    } else {
        for (int i = 0; i < rows; ++i, row.OffsetRect(0, kRowHeight))
            DrawItem(rc, m_items[size_t(i)], row, true);
    }
    return DrawObject::Render(rc);
}

std::wstring WebFormComboboxObject::GetTypeName() const
{
    return OCResString::TextOr(2252, L"Combo Box");
}

std::wstring WebFormComboboxObject::GetDefaultNonEmptyMessage() const
{
    return OCResString::TextOr(7081, L"Please select an item from the list");
}

std::wstring WebFormComboboxObject::GetNameBase() const
{
    return OCResString::TextOr(2243, L"Form Combobox");
}

void WebFormComboboxObject::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    WebFormBaseObject::Serialize(ar);
    OCFF::SerializeAsBool(ar, m_multiple);
    OCFF::SerializeSchemaUpTo(ar, kItemsSchema);
    // The entries are written here too: a record that held none lost them
    // on every copy through the clipboard.
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_items.size());
        for (Item& item : m_items)
            item.Serialize(ar);
        return;
    }
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxItems)
        ar.ThrowArchive(CArchiveException::genericException);
    Items items;
    for (uint32_t i = 0; i < count; ++i) {
        Item item;
        item.Serialize(ar);
        items.push_back(std::move(item));
    }
    for (Item& item : items)
        m_items.push_back(std::move(item));
    m_contentWidthValid = false;
    InvalidateBounds();
}

bool WebFormComboboxObject::GetProperties(IClassProperty* bag) const
{
    if (!WebFormBaseObject::GetProperties(bag))
        return false;
    PropWriteBool(bag, L"Multiple", m_multiple, false);
    if (m_items.empty() && !bag->GetSaveDefaults())
        return true;
    IClassProperty* list = bag->AddProperty(L"Items");
    for (const Item& item : m_items)
        item.WriteItemProperties(list->AddProperty(IClassProperty::ITEM_TAG));
    return true;
}

bool WebFormComboboxObject::SetProperties(IClassProperty* bag)
{
    if (!WebFormBaseObject::SetProperties(bag))
        return false;
    PropReadBool(bag, L"Multiple", m_multiple, false);
    bool ok = true;
    if (IClassProperty* list = bag->GetChild(L"Items")) {
        m_items.clear();
        for (IClassProperty* node : list->GetChildren(IClassProperty::ITEM_TAG)) {
            Item item;
            ok = item.ReadItemProperties(node) && ok;
            m_items.push_back(std::move(item));
        }
    }
    m_contentWidthValid = false;
    InvalidateBounds();
    return ok;
}
