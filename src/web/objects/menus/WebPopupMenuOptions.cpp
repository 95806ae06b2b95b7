#include "web/objects/menus/WebPopupMenuOptions.h"

#include "document/core/PropertyBagHelpers.h"
#include "web/objects/menus/IMenuGraphicalOptions.h"
#include "web/objects/menus/WebNavMenuProperties.h"
#include "web/objects/menus/WebPopupMenuTextOptions.h"

#include <algorithm>
#include <utility>

VT_IMPLEMENT_SERIAL(WebPopupMenuOptions, CObject, WebPopupMenuOptions::kSchema)

template <>
const wchar_t* const Kernel::EnumTraits<MenuHPosition>::c_names[] = {L"Left", L"Right", L""};
template <>
const wchar_t* const Kernel::EnumTraits<MenuHAlignment>::c_names[] = {L"Top", L"Middle", L"Bottom", L""};
template <>
const wchar_t* const Kernel::EnumTraits<MenuVPosition>::c_names[] = {L"Above", L"Below", L""};
template <>
const wchar_t* const Kernel::EnumTraits<MenuVAlignment>::c_names[] = {L"Left", L"Centre", L"Right",
                                                                       L"ButtonWidth", L""};

namespace {

// A present key reads into the held record (made when missing); an absent
// key drops it.
template <class T>
void ReadStyleRecord(IClassProperty* node, const wchar_t* key, std::unique_ptr<T>& record)
{
    IClassProperty* child = node->GetChild(key);
    if (!child || !child->HoldsObject()) {
        record.reset();
        return;
    }
    if (record) {
        if (!child->ReadExistingObject(record.get()))
            record.reset();
        return;
    }
    // A record of a class this program cannot make is reported by the
    // session and left out.
    T* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(node, key, read, nullptr, error))
        record.reset(read);
}

} // namespace

WebPopupMenuOptions::WebPopupMenuOptions() = default;

WebPopupMenuOptions::WebPopupMenuOptions(const WebPopupMenuOptions& other) : CObject(other)
{
    *this = other;
}

WebPopupMenuOptions::~WebPopupMenuOptions() = default;

WebPopupMenuOptions& WebPopupMenuOptions::operator=(const WebPopupMenuOptions& other)
{
    if (this == &other)
        return *this;
    m_textOptions = other.m_textOptions ? other.m_textOptions->Clone() : nullptr;
    m_graphicalOptions = other.m_graphicalOptions ? other.m_graphicalOptions->CloneOptions() : nullptr;
    m_opacity = other.m_opacity;
    m_fade = other.m_fade;
    m_fadeSpeed = other.m_fadeSpeed;
    m_minWidth = other.m_minWidth;
    m_hOffset = other.m_hOffset;
    m_hPosition = other.m_hPosition;
    m_hAlignment = other.m_hAlignment;
    m_firstHorizontal = other.m_firstHorizontal;
    m_vOffset = other.m_vOffset;
    m_vPosition = other.m_vPosition;
    m_vAlignment = other.m_vAlignment;
    return *this;
}

std::unique_ptr<WebPopupMenuOptions> WebPopupMenuOptions::Clone() const
{
    return std::make_unique<WebPopupMenuOptions>(*this);
}

std::unique_ptr<WebPopupMenuOptions> WebPopupMenuOptions::FromNavMenuProperties(bool firstHorizontal,
                                                                               const WebNavMenuProperties& source)
{
    constexpr int32_t kDocUnitsPerPixel = 750;
    auto menu = std::make_unique<WebPopupMenuOptions>();
    menu->m_firstHorizontal = firstHorizontal;
    menu->m_hOffset = 0;
    menu->m_fade = false;
    menu->m_fadeSpeed = 10;
    menu->m_opacity = source.GetOpacity();
    menu->m_minWidth = source.GetWidth();
    menu->m_vOffset = source.GetGap();
    const bool below = source.IsShowBottom();
    menu->m_hPosition = source.IsShowRight() ? MenuHPosition::Right : MenuHPosition::Left;
    menu->m_vPosition = below ? MenuVPosition::Below : MenuVPosition::Above;
    menu->m_hAlignment = below ? MenuHAlignment::Top : MenuHAlignment::Bottom;
    const int32_t align = source.GetTextAlignment();
    menu->m_vAlignment = align >= 1 && align <= 3 ? static_cast<MenuVAlignment>(align) : MenuVAlignment::Left;

    WebPopupMenuTextOptions& text = *menu->GetTextOptions(true);
    text.SetFont(source.GetFontName(), source.GetFontSizeDocUnits() / kDocUnitsPerPixel,
                 align == 1 || align == 2 ? static_cast<MenuTextAlign>(align) : MenuTextAlign::Left);
    const int32_t style = source.GetTextStyle();
    const int32_t underline = (style & WebNavMenuProperties::STYLE_UNDERLINE) ? 1 : 0;
    text.SetNormal(source.GetFontColour(), source.GetMenuColour(),
                   (style & WebNavMenuProperties::STYLE_BOLD) ? MenuFontWeight::Bold : MenuFontWeight::Normal,
                   (style & WebNavMenuProperties::STYLE_ITALIC) ? MenuFontStyle::Italic : MenuFontStyle::Normal,
                   underline);
    const bool rollover = !ColoursEqual(source.GetFontHiColour(), source.GetFontColour()) ||
                          !ColoursEqual(source.GetMenuHiColour(), source.GetMenuColour());
    text.SetRollover(rollover, source.GetFontHiColour(), source.GetMenuHiColour(), underline);
    text.SetBorder(source.GetBorderColour(), std::max(source.GetBorderSize(), 0), MenuLineStyle::Solid, 0, nullptr);
    text.SetSpacing(3, 3, 0, 0, true, MenuArrowSpace::AllItemsAllMenus, true);
    return menu;
}

bool WebPopupMenuOptions::IsSameAs(const WebPopupMenuOptions& o, int flags) const
{
    if (!m_textOptions != !o.m_textOptions)
        return false;
    if (m_textOptions && !m_textOptions->IsSameAs(*o.m_textOptions, flags))
        return false;
    if (!m_graphicalOptions != !o.m_graphicalOptions)
        return false;
    if (m_graphicalOptions && !m_graphicalOptions->IsSameOptions(*o.m_graphicalOptions, flags))
        return false;
    if (m_opacity != o.m_opacity || m_fade != o.m_fade || m_fadeSpeed != o.m_fadeSpeed ||
        m_minWidth != o.m_minWidth || m_hOffset != o.m_hOffset || m_hPosition != o.m_hPosition ||
        m_hAlignment != o.m_hAlignment || m_firstHorizontal != o.m_firstHorizontal)
        return false;
    return !m_firstHorizontal ||
           (m_vOffset == o.m_vOffset && m_vPosition == o.m_vPosition && m_vAlignment == o.m_vAlignment);
}

WebPopupMenuTextOptions* WebPopupMenuOptions::GetTextOptions(bool create)
{
    if (!m_textOptions && create)
        m_textOptions = std::make_unique<WebPopupMenuTextOptions>();
    return m_textOptions.get();
}

std::unique_ptr<WebPopupMenuTextOptions>
WebPopupMenuOptions::SetTextOptions(std::unique_ptr<WebPopupMenuTextOptions> options, bool deleteOld)
{
    std::unique_ptr<WebPopupMenuTextOptions> old = std::exchange(m_textOptions, std::move(options));
    if (deleteOld)
        old.reset();
    return old;
}

IMenuGraphicalOptions* WebPopupMenuOptions::GetGraphicalOptions(bool create)
{
    if (!m_graphicalOptions && create)
        m_graphicalOptions = IMenuGraphicalOptions::Create(false);
    return m_graphicalOptions.get();
}

std::unique_ptr<IMenuGraphicalOptions>
WebPopupMenuOptions::SetGraphicalOptions(std::unique_ptr<IMenuGraphicalOptions> options, bool deleteOld)
{
    std::unique_ptr<IMenuGraphicalOptions> old = std::exchange(m_graphicalOptions, std::move(options));
    if (deleteOld)
        old.reset();
    return old;
}

void WebPopupMenuOptions::SetGraphical(bool graphical)
{
    if (graphical) {
        m_textOptions.reset();
        if (!m_graphicalOptions)
            m_graphicalOptions = IMenuGraphicalOptions::Create(true);
    } else {
        m_graphicalOptions.reset();
        if (!m_textOptions)
            m_textOptions = std::make_unique<WebPopupMenuTextOptions>();
    }
}

void WebPopupMenuOptions::ShareDesigns(KendrelDoc* document)
{
    if (m_graphicalOptions)
        m_graphicalOptions->ShareDesigns(document);
}

void WebPopupMenuOptions::UnshareDesigns(bool drop)
{
    if (m_graphicalOptions)
        m_graphicalOptions->UnshareDesigns(drop);
}

int WebPopupMenuOptions::GetArrowCode(bool verticalBar) const
{
    if (verticalBar)
        return m_hPosition == MenuHPosition::Right ? ARROW_RIGHT : ARROW_LEFT;
    return m_vPosition != MenuVPosition::Above ? ARROW_BELOW : ARROW_ABOVE;
}

void WebPopupMenuOptions::WriteScriptValueMembers(IScriptMembers& members) const
{
    members.SetInt(L"m_opacity", m_opacity, 100);
    members.SetBool(L"m_fade", m_fade, true);
    if (m_fade)
        members.SetInt(L"m_fadespeed", m_fadeSpeed, 10);
    members.SetInt(L"m_minwidth", m_minWidth, 0);
    members.SetInt(L"m_hOffset", m_hOffset, 1);
    members.SetInt(L"m_hPosition", static_cast<int32_t>(m_hPosition), 1);
    members.SetInt(L"m_hAlignment", static_cast<int32_t>(m_hAlignment), 0);
    members.SetInt(L"m_vOffset", m_vOffset, 1);
    members.SetInt(L"m_vPosition", static_cast<int32_t>(m_vPosition), 1);
    members.SetInt(L"m_vAlignment", static_cast<int32_t>(m_vAlignment), 0);
    if (m_graphicalOptions)
        return; // a graphical menu is exported as buttons
    const WebPopupMenuTextOptions fallback;
    const WebPopupMenuTextOptions& text = m_textOptions ? *m_textOptions : fallback;
    members.SetInt(L"m_xPad", text.GetHorizontalPadding(), 3);
    members.SetInt(L"m_yPad", text.GetVerticalPadding(), 3);
    members.SetInt(L"m_xOffset", text.GetHorizontalRolloverOffset(), 1);
    members.SetInt(L"m_yOffset", text.GetVerticalRolloverOffset(), 1);
    members.SetBool(L"m_arrow", text.GetShowArrow(), true);
    if (text.GetShowArrow()) {
        members.SetInt(L"m_arrowopt", static_cast<int32_t>(text.GetArrowSpaceOption()), 0);
        members.SetBool(L"m_balance", text.GetBalanceMargins(), true);
    }
}

bool WebPopupMenuOptions::GetProperties(IClassProperty* node) const
{
    if (m_textOptions)
        WritePropertyObject(node, L"TextOptions", m_textOptions.get());
    if (m_graphicalOptions)
        WritePropertyObject(node, L"GraphicalOptions", m_graphicalOptions.get());
    PropWriteInt(node, L"Opacity", m_opacity, 100);
    PropWriteBool(node, L"Fade", m_fade, true);
    PropWriteInt(node, L"FadeSpeed", m_fadeSpeed, 10);
    PropWriteInt(node, L"MinWidth", m_minWidth, 0);
    PropWriteInt(node, L"HorizontalOffset", m_hOffset, 1);
    WriteEnumProperty(node, L"HorizontalPosition", m_hPosition, MenuHPosition::Right);
    WriteEnumProperty(node, L"HorizontalAlignment", m_hAlignment, MenuHAlignment::Top);
    PropWriteBool(node, L"FirstHorizontal", m_firstHorizontal, true);
    PropWriteInt(node, L"VerticalOffset", m_vOffset, 1);
    WriteEnumProperty(node, L"VerticalPosition", m_vPosition, MenuVPosition::Below);
    WriteEnumProperty(node, L"VerticalAlignment", m_vAlignment, MenuVAlignment::Left);
    return true;
}

bool WebPopupMenuOptions::SetProperties(IClassProperty* node)
{
    ReadStyleRecord(node, L"TextOptions", m_textOptions);
    ReadStyleRecord(node, L"GraphicalOptions", m_graphicalOptions);
    PropReadInt(node, L"Opacity", m_opacity, 100);
    PropReadBool(node, L"Fade", m_fade, true);
    PropReadInt(node, L"FadeSpeed", m_fadeSpeed, 10);
    PropReadInt(node, L"MinWidth", m_minWidth, 0);
    PropReadInt(node, L"HorizontalOffset", m_hOffset, 1);
    ReadEnumProperty(node, L"HorizontalPosition", m_hPosition, MenuHPosition::Right);
    ReadEnumProperty(node, L"HorizontalAlignment", m_hAlignment, MenuHAlignment::Top);
    PropReadBool(node, L"FirstHorizontal", m_firstHorizontal, true);
    PropReadInt(node, L"VerticalOffset", m_vOffset, 1);
    ReadEnumProperty(node, L"VerticalPosition", m_vPosition, MenuVPosition::Below);
    ReadEnumProperty(node, L"VerticalAlignment", m_vAlignment, MenuVAlignment::Left);
    return true;
}
