#include "web/site/datepicker/WebDatePickerSiteInfo.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/kernel/CVariant.h"
#include "web/site/text/CssText.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cwctype>

VT_IMPLEMENT_SERIAL(WebDatePickerSiteInfo, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr const wchar_t* kColourKeys[WebDatePickerSiteInfo::kColourCount] = {
    L"ColourHeaderText", L"ColourHeaderBg",      L"ColourCalendarBg", L"ColourItemText",
    L"ColourItemBg",     L"ColourSelectionText", L"ColourSelectionBg"};
constexpr COLORREF kDefaultColours[WebDatePickerSiteInfo::kColourCount] = {
    0x222222, 0xCCCCCC, 0xFFFFFF, 0x555555, 0xE6E6E6, 0x212121, 0xDADADA};

// "%.1fpx" in the C locale whatever the user's is: tenths as integers.
std::wstring Px(double value)
{
    long long tenths = std::isfinite(value) ? std::llround(value * 10.0) : 0;
    std::wstring out;
    if (tenths < 0) {
        out += L'-';
        tenths = -tenths;
    }
    return out + std::to_wstring(tenths / 10) + L"." + std::to_wstring(tenths % 10) + L"px";
}

std::wstring Lower(std::wstring text)
{
    for (wchar_t& ch : text)
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return text;
}

// The families fontconfig puts in place of a generic name.
bool IsAliasOf(const std::string& face, const char* generic)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    bool found = false;
    FcChar8* family = nullptr;
    const std::wstring wanted = Lower(OCFromUtf8(face));
    for (int i = 0; !found && FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        found = Lower(OCFromUtf8(reinterpret_cast<const char*>(family))) == wanted;
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

WebDatePickerSiteInfo::WebDatePickerSiteInfo()
{
    ResetToDefaults();
}

WebDatePickerSiteInfo::WebDatePickerSiteInfo(const WebDatePickerSiteInfo& other) : IPropHandler(other), CObject()
{
    Assign(other);
}

void WebDatePickerSiteInfo::Assign(const WebDatePickerSiteInfo& other)
{
    if (this == &other)
        return;
    m_useCustomColours = other.m_useCustomColours;
    for (int i = 0; i < kColourCount; ++i)
        m_colours[i] = CloneColour(other.m_colours[i].get());
    m_fontFace = other.m_fontFace;
    m_fontSize = other.m_fontSize;
}

void WebDatePickerSiteInfo::ResetToDefaults()
{
    m_useCustomColours = true;
    for (int i = 0; i < kColourCount; ++i)
        m_colours[i] = std::make_unique<OrvelGDI::CRGBColour>(kDefaultColours[i]);
    m_fontFace.clear();
    m_fontSize = 12;
}

const wchar_t* WebDatePickerSiteInfo::GenericFamily(const std::wstring& face)
{
    if (face.empty() || !FcInit())
        return L"serif";
    const std::string utf8 = OCToUtf8(face);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_SPACING, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const wchar_t* generic = L"serif";
    if (fonts && fonts->nfont > 0) {
        int spacing = 0;
        bool mono = false;
        for (int i = 0; i < fonts->nfont; ++i)
            if (FcPatternGetInteger(fonts->fonts[i], FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_MONO)
                mono = true;
        if (mono || IsAliasOf(utf8, "monospace"))
            generic = L"monospace";
        else if (IsAliasOf(utf8, "sans-serif"))
            generic = L"sans-serif";
        else if (IsAliasOf(utf8, "cursive"))
            generic = L"cursive";
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return generic;
}

std::wstring WebDatePickerSiteInfo::BuildStyleSheet() const
{
    static const std::wstring kDefaultSelectors =
        L".ui-state-default, .ui-widget-content .ui-state-default, .ui-widget-header .ui-state-default ";
    static const std::wstring kHoverSelectors =
        L".ui-state-hover, .ui-widget-content .ui-state-hover, .ui-widget-header .ui-state-hover, .ui-state-focus, "
        L".ui-widget-content .ui-state-focus, .ui-widget-header .ui-state-focus ";
    static const std::wstring kActiveSelectors =
        L".ui-state-active, .ui-widget-content .ui-state-active, .ui-widget-header .ui-state-active ";
    if (!m_useCustomColours) {
        return L".ui-widget-content { border: #aaaaaa; background: #ffffff; color: #222222; }\r\n"
               L".ui-widget-content a { color: #222222; }\r\n"
               L".ui-widget-header { border: #aaaaaa; background: #cccccc; color: #222222; }\r\n"
               L".ui-widget-header a { color: #222222; }\r\n" +
               kDefaultSelectors +
               L"{ border: #d3d3d3; background: #e6e6e6; color: #555555; }\r\n"
               L".ui-state-default a, .ui-state-default a:link, .ui-state-default a:visited { color: #555555; }\r\n" +
               kHoverSelectors +
               L"{ border: #999999; background: #dadada; color: #212121; }\r\n"
               L".ui-state-hover a, .ui-state-hover a:hover { color: #212121; }\r\n" +
               kActiveSelectors +
               L"{ border: #aaaaaa; background: #ffffff; color: #212121; }\r\n"
               L".ui-state-active a, .ui-state-active a:link, .ui-state-active a:visited { color: #212121; }\r\n";
    }
    // A colour a stored record lacked takes its default.
    auto css = [this](Colour which) {
        const OrvelGDI::CColour* colour = m_colours[which].get();
        return FormatCssColour(colour ? colour->GetRGB() : kDefaultColours[which]);
    };
    // The face goes into the sheet as a quoted CSS string; without one the
    // generic family stands alone (an empty name would void the rule).
    const std::wstring generic = GenericFamily(m_fontFace);
    const std::wstring families = m_fontFace.empty() ? generic : QuoteCssString(m_fontFace) + L"," + generic;
    const std::wstring a = Px(m_fontSize * 1.4666), b = Px(m_fontSize * 1.3333);
    std::wstring sheet;
    sheet += L".ui-widget { font-family: " + families + L"; font-size: " + a + L"; }\r\n";
    sheet += L".ui-widget .ui-widget { font-size: " + b + L"; }\r\n";
    sheet += L".ui-widget input, .ui-widget select, .ui-widget textarea, .ui-widget button { font-family: " +
             families + L"; font-size: " + b + L"; }\r\n";
    auto block = [&](const std::wstring& selectors, Colour background, Colour text, const std::wstring& links) {
        sheet += selectors + L"{ border: #aaaaaa; background: " + css(background) + L"; color: " + css(text) + L"; }\r\n";
        sheet += links + L" { color: " + css(text) + L"; }\r\n";
    };
    block(L".ui-widget-content ", kCalendarBg, kHeaderText, L".ui-widget-content a");
    block(L".ui-widget-header ", kHeaderBg, kHeaderText, L".ui-widget-header a");
    block(kDefaultSelectors, kItemBg, kItemText, L".ui-state-default a, .ui-state-default a:link, .ui-state-default a:visited");
    block(kHoverSelectors, kSelectionBg, kSelectionText, L".ui-state-hover a, .ui-state-hover a:hover");
    block(kActiveSelectors, kCalendarBg, kSelectionText,
          L".ui-state-active a, .ui-state-active a:link, .ui-state-active a:visited");
    return sheet;
}

bool WebDatePickerSiteInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteBoolAlways(bag, L"UseCustomColours", m_useCustomColours);
    for (int i = 0; i < kColourCount; ++i)
        WriteColourProperty(bag, kColourKeys[i], m_colours[i].get());
    PropWriteString(bag, L"DatePickerFontFace", m_fontFace);
    bag->AddAttribute(L"DatePickerFontSize", CVariant(int32_t(m_fontSize)));
    return true;
}

bool WebDatePickerSiteInfo::SetProperties(IClassProperty* bag)
{
    for (OwnedColour& colour : m_colours)
        colour.reset();
    m_fontFace.clear();
    m_fontSize = 12;
    PropReadBool(bag, L"UseCustomColours", m_useCustomColours, false);
    for (int i = 0; i < kColourCount; ++i)
        ReadColourProperty(bag, kColourKeys[i], m_colours[i]);
    PropReadStringOrEmpty(bag, L"DatePickerFontFace", m_fontFace);
    PropReadInt(bag, L"DatePickerFontSize", m_fontSize, 0);
    return true;
}
