#include "web/site/lightbox/WebLightBoxSiteInfo.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "web/visitors/LightBoxLinkFinder.h"

VT_IMPLEMENT_SERIAL(WebLightBoxSiteInfo, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr const wchar_t* kDefaultFont = L"Tahoma";
constexpr const wchar_t* kColourKeys[WebLightBoxSiteInfo::kColourCount] = {L"BkgrndCol", L"ContentCol", L"CaptionCol",
                                                                            L"FontCol"};
constexpr uint32_t kLightBoxColours[WebLightBoxSiteInfo::kColourCount] = {0x000000, 0xFFFFFF, 0x555555, 0xFFFFFF};
constexpr const wchar_t* kBorderKeys[LightBoxPictures::kBorderPieces] = {
    L"BorderN", L"BorderNE", L"BorderNW", L"BorderS", L"BorderSE", L"BorderSW", L"BorderE", L"BorderW"};
constexpr const wchar_t* kButtonKeys[LightBoxPictures::kButtons] = {
    L"BtnNext", L"BtnNextOver", L"BtnPrev", L"BtnPrevOver", L"BtnClose",
    L"BtnCloseOver", L"BtnPlay", L"BtnPlayOver", L"BtnPause", L"BtnPauseOver"};

Kernel::CPtr<OrvelGDI::BitmapResource> ReadPicture(IClassProperty* bag, const wchar_t* key)
{
    OrvelGDI::BitmapResource* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(bag, key, read, nullptr, error) && read)
        return Kernel::CPtr<OrvelGDI::BitmapResource>(read);
    return {};
}

} // namespace

WebLightBoxSiteInfo::WebLightBoxSiteInfo()
{
    ResetToDefaults();
    DrawBorderPictures();
    DrawButtonPictures();
}

WebLightBoxSiteInfo::WebLightBoxSiteInfo(const WebLightBoxSiteInfo& other) : IPropHandler(other), CObject()
{
    Assign(other);
}

void WebLightBoxSiteInfo::Assign(const WebLightBoxSiteInfo& other)
{
    if (this == &other)
        return;
    m_photoGallery = other.m_photoGallery;
    m_backgroundClickable = other.m_backgroundClickable;
    m_showCount = other.m_showCount;
    m_showPlay = other.m_showPlay;
    m_animateOpen = other.m_animateOpen;
    m_font = other.m_font;
    for (int i = 0; i < kColourCount; ++i)
        m_colours[i] = CloneColour(other.m_colours[i].get());
    m_backgroundOpacity = other.m_backgroundOpacity;
    m_contentOpacity = other.m_contentOpacity;
    m_captionOpacity = other.m_captionOpacity;
    m_captionType = other.m_captionType;
    m_borderType = other.m_borderType;
    m_buttonColour = other.m_buttonColour;
    m_captionFontSize = other.m_captionFontSize;
    m_playInterval = other.m_playInterval;
    m_borders = other.m_borders;
    m_buttons = other.m_buttons;
}

void WebLightBoxSiteInfo::ResetToDefaults()
{
    m_backgroundClickable = m_showCount = m_showPlay = m_animateOpen = true;
    m_font = kDefaultFont;
    for (int i = 0; i < kColourCount; ++i)
        m_colours[i] = std::make_unique<OrvelGDI::CRGBColour>(kLightBoxColours[i]);
    m_backgroundOpacity = 50;
    m_contentOpacity = 80;
    m_captionOpacity = 100;
    m_captionType = 1;
    m_borderType = 6;
    m_buttonColour = 2;
    m_captionFontSize = 15;
    m_playInterval = 2000;
}

void WebLightBoxSiteInfo::SetBackgroundOpacity(uint32_t percent)
{
    if (percent <= 100)
        m_backgroundOpacity = percent;
}

void WebLightBoxSiteInfo::SetContentOpacity(uint32_t percent)
{
    if (percent <= 100)
        m_contentOpacity = percent;
}

void WebLightBoxSiteInfo::SetCaptionOpacity(uint32_t percent)
{
    if (percent <= 100)
        m_captionOpacity = percent;
}

void WebLightBoxSiteInfo::SetCaptionType(uint32_t type)
{
    if (type <= 2)
        m_captionType = static_cast<int32_t>(type);
}

void WebLightBoxSiteInfo::SetCaptionFontSize(int32_t size)
{
    if (size >= 6 && size <= 35)
        m_captionFontSize = size;
}

void WebLightBoxSiteInfo::SetPlayInterval(int32_t milliseconds)
{
    if (milliseconds >= 500 && milliseconds <= 60000)
        m_playInterval = milliseconds;
}

void WebLightBoxSiteInfo::SetBorderType(uint32_t type)
{
    if (type >= LightBoxPictures::kBorderTypes || static_cast<int32_t>(type) == m_borderType)
        return;
    m_borderType = static_cast<int32_t>(type);
    DrawBorderPictures();
}

void WebLightBoxSiteInfo::SetButtonColour(uint32_t colour)
{
    if (colour >= LightBoxPictures::kButtonColours || static_cast<int32_t>(colour) == m_buttonColour)
        return;
    m_buttonColour = static_cast<int32_t>(colour);
    DrawButtonPictures();
}

void WebLightBoxSiteInfo::DrawBorderPictures()
{
    for (int i = 0; i < LightBoxPictures::kBorderPieces; ++i)
        m_borders[i] = LightBoxPictures::MakeBorderPiece(i, m_borderType);
}

void WebLightBoxSiteInfo::DrawButtonPictures()
{
    for (int i = 0; i < LightBoxPictures::kButtons; ++i)
        m_buttons[i] = LightBoxPictures::MakeButton(i, m_buttonColour);
}

OrvelGDI::BitmapResource* WebLightBoxSiteInfo::GetBorderPicture(int piece) const
{
    return piece >= 0 && piece < LightBoxPictures::kBorderPieces ? m_borders[piece].get() : nullptr;
}

OrvelGDI::BitmapResource* WebLightBoxSiteInfo::GetButtonPicture(int button) const
{
    return button >= 0 && button < LightBoxPictures::kButtons ? m_buttons[button].get() : nullptr;
}

bool WebLightBoxSiteInfo::MarkLightBoxStyleUsed(uint32_t& mask, int index)
{
    if (index < 0 || index >= LightBoxPictures::kBorderTypes)
        return false;
    const uint32_t bit = 1u << index;
    const bool used = (mask & bit) != 0;
    mask |= bit;
    return used;
}

bool WebLightBoxSiteInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteBool(bag, L"PhotoGallery", m_photoGallery, false);
    PropWriteBool(bag, L"BkgrndClckble", m_backgroundClickable, true);
    PropWriteBool(bag, L"ShowCount", m_showCount, true);
    PropWriteBool(bag, L"ShowPlay", m_showPlay, true);
    PropWriteBool(bag, L"AnimateOpen", m_animateOpen, true);
    if (bag->GetSaveDefaults() || m_font != kDefaultFont)
        PropWriteString(bag, L"FontType", m_font);
    for (int i = 0; i < kColourCount; ++i)
        WriteColourProperty(bag, kColourKeys[i], m_colours[i].get());
    PropWriteInt(bag, L"BkgrndOpacity", static_cast<int32_t>(m_backgroundOpacity), 50);
    PropWriteInt(bag, L"CntntOpacity", static_cast<int32_t>(m_contentOpacity), 80);
    PropWriteInt(bag, L"CptnOpacity", static_cast<int32_t>(m_captionOpacity), 100);
    PropWriteInt(bag, L"CptnType", m_captionType, 1);
    PropWriteInt(bag, L"BorderType", m_borderType, 6);
    PropWriteInt(bag, L"ButtonCol", m_buttonColour, 2);
    PropWriteInt(bag, L"CptnFontSz", m_captionFontSize, 15);
    PropWriteInt(bag, L"PlayInterval", m_playInterval, 2000);
    // The pictures only go with a site whose links use a lightbox.
    long found = 0;
    IPropSession* session = bag->GetSession();
    if (!session || !session->GetEnum(L"FoundLBox", found))
        found = m_document && LightBoxLinkFinder::DocumentUsesLightBox(*m_document) ? 1 : 0;
    if (found) {
        for (int i = 0; i < LightBoxPictures::kBorderPieces; ++i)
            WritePropertyObject(bag, kBorderKeys[i], m_borders[i].get());
        for (int i = 0; i < LightBoxPictures::kButtons; ++i)
            WritePropertyObject(bag, kButtonKeys[i], m_buttons[i].get());
    }
    return true;
}

bool WebLightBoxSiteInfo::SetProperties(IClassProperty* bag)
{
    PropReadBool(bag, L"PhotoGallery", m_photoGallery, false);
    PropReadBool(bag, L"BkgrndClckble", m_backgroundClickable, true);
    PropReadBool(bag, L"ShowCount", m_showCount, true);
    PropReadBool(bag, L"ShowPlay", m_showPlay, true);
    PropReadBool(bag, L"AnimateOpen", m_animateOpen, true);
    PropReadStringDefault(bag, L"FontType", m_font, kDefaultFont);
    for (int i = 0; i < kColourCount; ++i)
        ReadColourProperty(bag, kColourKeys[i], m_colours[i]);
    // Out-of-range stored values keep the defaults, as the setters would.
    int32_t value = 0;
    m_backgroundOpacity = 50;
    m_contentOpacity = 80;
    m_captionOpacity = 100;
    m_captionType = 1;
    m_captionFontSize = 15;
    m_playInterval = 2000;
    if (PropReadInt(bag, L"BkgrndOpacity", value, 50))
        SetBackgroundOpacity(static_cast<uint32_t>(value));
    if (PropReadInt(bag, L"CntntOpacity", value, 80))
        SetContentOpacity(static_cast<uint32_t>(value));
    if (PropReadInt(bag, L"CptnOpacity", value, 100))
        SetCaptionOpacity(static_cast<uint32_t>(value));
    if (PropReadInt(bag, L"CptnType", value, 1))
        SetCaptionType(static_cast<uint32_t>(value));
    if (PropReadInt(bag, L"CptnFontSz", value, 15))
        SetCaptionFontSize(value);
    if (PropReadInt(bag, L"PlayInterval", value, 2000))
        SetPlayInterval(value);
    if (PropReadInt(bag, L"BorderType", value, 6))
        SetBorderType(static_cast<uint32_t>(value));
    if (PropReadInt(bag, L"ButtonCol", value, 2))
        SetButtonColour(static_cast<uint32_t>(value));
    // Stored pictures replace the drawn ones, all eighteen or none.
    if (Kernel::CPtr<OrvelGDI::BitmapResource> first = ReadPicture(bag, kBorderKeys[0])) {
        m_borders[0] = first;
        for (int i = 1; i < LightBoxPictures::kBorderPieces; ++i)
            m_borders[i] = ReadPicture(bag, kBorderKeys[i]);
        for (int i = 0; i < LightBoxPictures::kButtons; ++i)
            m_buttons[i] = ReadPicture(bag, kButtonKeys[i]);
    }
    return true;
}
