#include "web/objects/menus/WebPopupMenuTextOptions.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DDblPoint.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CRenderContext.h"

VT_IMPLEMENT_SERIAL(WebPopupMenuTextOptions, CObject, WebPopupMenuTextOptions::kSchema)

template <>
const wchar_t* const Kernel::EnumTraits<MenuTextAlign>::c_names[] = {L"left", L"centre", L"right", L"justify", L""};
template <>
const wchar_t* const Kernel::EnumTraits<MenuFontWeight>::c_names[] = {L"Normal", L"Bold", L""};
template <>
const wchar_t* const Kernel::EnumTraits<MenuFontStyle>::c_names[] = {L"normal", L"italic", L"oblique", L""};
template <>
const wchar_t* const Kernel::EnumTraits<MenuLineStyle>::c_names[] = {
    L"none", L"dotted", L"dashed", L"solid", L"double", L"groove", L"ridge", L"inset", L"outset", L""};
template <>
const wchar_t* const Kernel::EnumTraits<MenuArrowSpace>::c_names[] = {
    L"AllItemsAllMenus", L"AllItemsMenusWithPopups", L"ItemsWithPopups", L""};

namespace {

constexpr unsigned kPopupArialId = 1320;

std::wstring DefaultFontName()
{
    return OCResString(kPopupArialId).AsCString();
}

OrvelGDI::COLORREF RGBOrBlack(const OrvelGDI::CColour* colour)
{
    return colour ? colour->GetRGB() : 0;
}

template <class E>
void WriteEnum(IClassProperty* node, const wchar_t* key, E value)
{
    WriteEnumProperty(node, key, value, E{});
}

template <class E>
void ReadEnum(IClassProperty* node, const wchar_t* key, E& value)
{
    ReadEnumProperty(node, key, value, E{});
}

} // namespace

WebPopupMenuTextOptions::WebPopupMenuTextOptions() : m_font(DefaultFontName()) {}

WebPopupMenuTextOptions::WebPopupMenuTextOptions(const WebPopupMenuTextOptions& other) : CObject(other)
{
    *this = other;
}

WebPopupMenuTextOptions::~WebPopupMenuTextOptions() = default;

WebPopupMenuTextOptions& WebPopupMenuTextOptions::operator=(const WebPopupMenuTextOptions& other)
{
    if (this == &other)
        return *this;
    m_font = other.m_font;
    m_textSize = other.m_textSize;
    m_textAlign = other.m_textAlign;
    m_normalColour = CloneColour(other.m_normalColour.get());
    m_normalBkColour = CloneColour(other.m_normalBkColour.get());
    m_normalWeight = other.m_normalWeight;
    m_normalStyle = other.m_normalStyle;
    m_normalDecoration = other.m_normalDecoration;
    m_changeCurrent = other.m_changeCurrent;
    m_currentColour = CloneColour(other.m_currentColour.get());
    m_currentBkColour = CloneColour(other.m_currentBkColour.get());
    m_currentWeight = other.m_currentWeight;
    m_currentStyle = other.m_currentStyle;
    m_currentDecoration = other.m_currentDecoration;
    m_changeRollover = other.m_changeRollover;
    m_rolloverColour = CloneColour(other.m_rolloverColour.get());
    m_rolloverBkColour = CloneColour(other.m_rolloverBkColour.get());
    m_rolloverDecoration = other.m_rolloverDecoration;
    m_hPadding = other.m_hPadding;
    m_vPadding = other.m_vPadding;
    m_hRolloverOffset = other.m_hRolloverOffset;
    m_vRolloverOffset = other.m_vRolloverOffset;
    m_showArrow = other.m_showArrow;
    m_arrowSpace = other.m_arrowSpace;
    m_balanceMargins = other.m_balanceMargins;
    m_borderColour = CloneColour(other.m_borderColour.get());
    m_borderWidth = other.m_borderWidth;
    m_lineStyle = other.m_lineStyle;
    m_lineWidth = other.m_lineWidth;
    m_lineColour = CloneColour(other.m_lineColour.get());
    m_includeSeparators = other.m_includeSeparators;
    m_separatorColour = CloneColour(other.m_separatorColour.get());
    m_separatorWidth = other.m_separatorWidth;
    m_separatorStyle = other.m_separatorStyle;
    m_separatorMargin = other.m_separatorMargin;
    return *this;
}

std::unique_ptr<WebPopupMenuTextOptions> WebPopupMenuTextOptions::Clone() const
{
    return std::make_unique<WebPopupMenuTextOptions>(*this);
}

bool WebPopupMenuTextOptions::IsSameAs(const WebPopupMenuTextOptions& o, int compare) const
{
    auto colours = [compare](const OwnedColour& a, const OwnedColour& b) {
        return ColoursEqual(a.get(), b.get(), compare);
    };
    if (m_font != o.m_font || m_textSize != o.m_textSize || m_textAlign != o.m_textAlign)
        return false;
    if (!colours(m_normalColour, o.m_normalColour) || !colours(m_normalBkColour, o.m_normalBkColour) ||
        m_normalWeight != o.m_normalWeight || m_normalStyle != o.m_normalStyle ||
        m_normalDecoration != o.m_normalDecoration)
        return false;
    if (m_changeCurrent != o.m_changeCurrent)
        return false;
    if (m_changeCurrent &&
        (!colours(m_currentColour, o.m_currentColour) || !colours(m_currentBkColour, o.m_currentBkColour) ||
         m_currentWeight != o.m_currentWeight || m_currentStyle != o.m_currentStyle ||
         m_currentDecoration != o.m_currentDecoration))
        return false;
    if (m_changeRollover != o.m_changeRollover)
        return false;
    if (m_changeRollover &&
        (!colours(m_rolloverColour, o.m_rolloverColour) || !colours(m_rolloverBkColour, o.m_rolloverBkColour) ||
         m_rolloverDecoration != o.m_rolloverDecoration))
        return false;
    if (m_hPadding != o.m_hPadding || m_vPadding != o.m_vPadding || m_hRolloverOffset != o.m_hRolloverOffset ||
        m_vRolloverOffset != o.m_vRolloverOffset || m_showArrow != o.m_showArrow || m_arrowSpace != o.m_arrowSpace ||
        m_balanceMargins != o.m_balanceMargins)
        return false;
    if (!colours(m_borderColour, o.m_borderColour) || m_borderWidth != o.m_borderWidth ||
        m_lineStyle != o.m_lineStyle)
        return false;
    if (m_lineStyle != MenuLineStyle::None) {
        if (m_lineWidth != o.m_lineWidth)
            return false;
        if (m_lineWidth != 0 && !colours(m_lineColour, o.m_lineColour))
            return false;
    }
    if (m_includeSeparators != o.m_includeSeparators)
        return false;
    if (m_includeSeparators &&
        (!colours(m_separatorColour, o.m_separatorColour) || m_separatorWidth != o.m_separatorWidth ||
         m_separatorStyle != o.m_separatorStyle || m_separatorMargin != o.m_separatorMargin))
        return false;
    return true;
}

void WebPopupMenuTextOptions::SetFont(std::wstring font, int32_t size, MenuTextAlign align)
{
    m_font = std::move(font);
    m_textSize = size;
    m_textAlign = align;
}

void WebPopupMenuTextOptions::SetNormal(const OrvelGDI::CColour* colour, const OrvelGDI::CColour* background,
                                        MenuFontWeight weight, MenuFontStyle style, int32_t decoration)
{
    m_normalColour = CloneColour(colour);
    m_normalBkColour = CloneColour(background);
    m_normalWeight = weight;
    m_normalStyle = style;
    m_normalDecoration = decoration;
}

void WebPopupMenuTextOptions::SetCurrent(bool on, const OrvelGDI::CColour* colour,
                                         const OrvelGDI::CColour* background, MenuFontWeight weight,
                                         MenuFontStyle style, int32_t decoration)
{
    m_changeCurrent = on;
    m_currentColour = on ? CloneColour(colour) : nullptr;
    m_currentBkColour = on ? CloneColour(background) : nullptr;
    m_currentWeight = on ? weight : MenuFontWeight::Normal;
    m_currentStyle = on ? style : MenuFontStyle::Normal;
    m_currentDecoration = on ? decoration : 0;
}

void WebPopupMenuTextOptions::SetRollover(bool on, const OrvelGDI::CColour* colour,
                                          const OrvelGDI::CColour* background, int32_t decoration)
{
    m_changeRollover = on;
    m_rolloverColour = on ? CloneColour(colour) : nullptr;
    m_rolloverBkColour = on ? CloneColour(background) : nullptr;
    m_rolloverDecoration = decoration;
}

void WebPopupMenuTextOptions::SetSpacing(int32_t hPadding, int32_t vPadding, int32_t hRolloverOffset,
                                         int32_t vRolloverOffset, bool showArrow, MenuArrowSpace arrowSpace,
                                         bool balanceMargins)
{
    m_hPadding = hPadding;
    m_vPadding = vPadding;
    m_hRolloverOffset = hRolloverOffset;
    m_vRolloverOffset = vRolloverOffset;
    m_showArrow = showArrow;
    m_arrowSpace = arrowSpace;
    m_balanceMargins = balanceMargins;
}

void WebPopupMenuTextOptions::SetBorder(const OrvelGDI::CColour* borderColour, int32_t borderWidth,
                                        MenuLineStyle lineStyle, int32_t lineWidth,
                                        const OrvelGDI::CColour* lineColour)
{
    m_borderWidth = borderWidth;
    m_borderColour = borderWidth > 0 ? CloneColour(borderColour) : nullptr;
    m_lineStyle = lineStyle;
    m_lineWidth = lineStyle != MenuLineStyle::None ? lineWidth : 0;
    m_lineColour = m_lineWidth > 0 ? CloneColour(lineColour) : nullptr;
}

void WebPopupMenuTextOptions::SetSeparators(bool on, const OrvelGDI::CColour* colour, int32_t width,
                                            MenuLineStyle style, const CRect& margin)
{
    m_includeSeparators = on;
    m_separatorColour = on ? CloneColour(colour) : nullptr;
    m_separatorWidth = on ? width : 1;
    m_separatorStyle = on ? style : MenuLineStyle::None;
    m_separatorMargin = on ? margin : CRect(1, 1, 1, 1);
}

std::wstring WebPopupMenuTextOptions::GetFontFamily() const
{
    return m_font.empty() ? DefaultFontName() : m_font;
}

OrvelGDI::COLORREF WebPopupMenuTextOptions::GetNormalRGB() const
{
    return RGBOrBlack(m_normalColour.get());
}

OrvelGDI::COLORREF WebPopupMenuTextOptions::GetCurrentRGB() const
{
    return RGBOrBlack(m_currentColour.get());
}

OrvelGDI::COLORREF WebPopupMenuTextOptions::GetRolloverRGB() const
{
    return RGBOrBlack(m_rolloverColour.get());
}

OrvelGDI::COLORREF WebPopupMenuTextOptions::GetScriptRolloverRGB(const OrvelGDI::CColour* schemeColour0) const
{
    return RGBOrBlack(m_rolloverColour ? m_rolloverColour.get() : schemeColour0);
}

bool WebPopupMenuTextOptions::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Font", m_font);
    PropWriteInt(node, L"TextSize", m_textSize, kDefaultTextSize);
    WriteEnumProperty(node, L"TextAlign", m_textAlign, MenuTextAlign::Centre);
    WriteColourProperty(node, L"NormalColour", m_normalColour.get());
    WriteColourProperty(node, L"NormalBkColour", m_normalBkColour.get());
    WriteEnum(node, L"NormalWeight", m_normalWeight);
    WriteEnum(node, L"NormalStyle", m_normalStyle);
    PropWriteInt(node, L"NormalDecoration", m_normalDecoration, 0);
    PropWriteBoolAlways(node, L"ChangeCurrent", m_changeCurrent);
    WriteColourProperty(node, L"CurrentColour", m_currentColour.get());
    WriteColourProperty(node, L"CurrentBkColour", m_currentBkColour.get());
    WriteEnum(node, L"CurrentWeight", m_currentWeight);
    WriteEnum(node, L"CurrentStyle", m_currentStyle);
    PropWriteInt(node, L"CurrentDecoration", m_currentDecoration, 0);
    PropWriteBoolAlways(node, L"ChangeRollover", m_changeRollover);
    WriteColourProperty(node, L"RolloverColour", m_rolloverColour.get());
    WriteColourProperty(node, L"RolloverBkColour", m_rolloverBkColour.get());
    PropWriteInt(node, L"RolloverDecoration", m_rolloverDecoration, 0);
    PropWriteInt(node, L"HorizontalPadding", m_hPadding, 3);
    PropWriteInt(node, L"VerticalPadding", m_vPadding, 3);
    PropWriteInt(node, L"HorizontalRolloverOffset", m_hRolloverOffset, 1);
    PropWriteInt(node, L"VerticalRolloverOffset", m_vRolloverOffset, 1);
    PropWriteBool(node, L"ShowArrow", m_showArrow, true);
    WriteEnum(node, L"ArrowSpaceOption", m_arrowSpace);
    PropWriteBool(node, L"BalanceMargins", m_balanceMargins, true);
    WriteColourProperty(node, L"BorderColour", m_borderColour.get());
    node->AddAttribute(L"BorderWidth", CVariant(m_borderWidth));
    WriteEnum(node, L"LineStyle", m_lineStyle);
    node->AddAttribute(L"LineWidth", CVariant(m_lineWidth));
    WriteColourProperty(node, L"LineColour", m_lineColour.get());
    PropWriteBoolAlways(node, L"IncludeSeparators", m_includeSeparators);
    WriteColourProperty(node, L"SeparatorColour", m_separatorColour.get());
    node->AddAttribute(L"SeparatorWidth", CVariant(m_separatorWidth));
    WriteEnum(node, L"SeparatorStyle", m_separatorStyle);
    WriteRectProperty(node, L"SeparatorMargin", m_separatorMargin, CRect(0, 0, 0, 0));
    return true;
}

bool WebPopupMenuTextOptions::SetProperties(IClassProperty* node)
{
    PropReadString(node, L"Font", m_font);
    PropReadInt(node, L"TextSize", m_textSize, kDefaultTextSize);
    ReadEnumProperty(node, L"TextAlign", m_textAlign, MenuTextAlign::Centre);
    ReadColourPropertyOrNone(node, L"NormalColour", m_normalColour);
    ReadColourPropertyOrNone(node, L"NormalBkColour", m_normalBkColour);
    ReadEnum(node, L"NormalWeight", m_normalWeight);
    ReadEnum(node, L"NormalStyle", m_normalStyle);
    PropReadInt(node, L"NormalDecoration", m_normalDecoration, 0);
    PropReadBool(node, L"ChangeCurrent", m_changeCurrent, false);
    ReadColourPropertyOrNone(node, L"CurrentColour", m_currentColour);
    ReadColourPropertyOrNone(node, L"CurrentBkColour", m_currentBkColour);
    ReadEnum(node, L"CurrentWeight", m_currentWeight);
    ReadEnum(node, L"CurrentStyle", m_currentStyle);
    PropReadInt(node, L"CurrentDecoration", m_currentDecoration, 0);
    PropReadBool(node, L"ChangeRollover", m_changeRollover, false);
    ReadColourPropertyOrNone(node, L"RolloverColour", m_rolloverColour);
    ReadColourPropertyOrNone(node, L"RolloverBkColour", m_rolloverBkColour);
    PropReadInt(node, L"RolloverDecoration", m_rolloverDecoration, 0);
    PropReadInt(node, L"HorizontalPadding", m_hPadding, 3);
    PropReadInt(node, L"VerticalPadding", m_vPadding, 3);
    PropReadInt(node, L"HorizontalRolloverOffset", m_hRolloverOffset, 1);
    PropReadInt(node, L"VerticalRolloverOffset", m_vRolloverOffset, 1);
    PropReadBool(node, L"ShowArrow", m_showArrow, true);
    ReadEnum(node, L"ArrowSpaceOption", m_arrowSpace);
    PropReadBool(node, L"BalanceMargins", m_balanceMargins, true);
    ReadColourPropertyOrNone(node, L"BorderColour", m_borderColour);
    PropReadInt(node, L"BorderWidth", m_borderWidth, 0);
    ReadEnum(node, L"LineStyle", m_lineStyle);
    PropReadInt(node, L"LineWidth", m_lineWidth, 0);
    ReadColourPropertyOrNone(node, L"LineColour", m_lineColour);
    PropReadBool(node, L"IncludeSeparators", m_includeSeparators, false);
    ReadColourPropertyOrNone(node, L"SeparatorColour", m_separatorColour);
    PropReadInt(node, L"SeparatorWidth", m_separatorWidth, 0);
    ReadEnum(node, L"SeparatorStyle", m_separatorStyle);
    ReadRectProperty(node, L"SeparatorMargin", m_separatorMargin, CRect(0, 0, 0, 0));
    return true;
}

void DrawPopupMenuArrow(OrvelGDI::CRenderContext& rc, const CPoint& origin, const OrvelGDI::CColour& colour,
                        bool pointRight)
{
    const double x = origin.x;
    const double y = origin.y;
    const O2DDblPoint right[3] = {{x + 1, y}, {x + 4, y + 3}, {x + 1, y + 6}};
    const O2DDblPoint left[3] = {{x + 7, y}, {x + 7, y + 6}, {x + 4, y + 3}};
    const size_t count = 3;
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CFillNone(), nullptr, OrvelGDI::CLineStyleNone()));
    rc.PushBrush(OrvelGDI::CGDIBrush(colour, 255));
    rc.PolyPolygon(pointRight ? right : left, &count, 1);
    rc.PopBrush();
    rc.PopPen();
}
