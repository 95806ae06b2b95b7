#pragma once
// How every lightbox of the site looks: behaviour switches, the caption's
// font and colours, opacities, caption, border and button styles, the
// slideshow interval, and the border and button pictures the export writes
// for the lightbox script. Setters keep values in range.
#include "document/core/IKeyedRecord.h"
#include "web/objects/menus/OwnedColour.h"
#include "web/site/lightbox/LightBoxPictures.h"

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class WebLightBoxSiteInfo : public CObject, public virtual IPropHandler, public IKeyedRecord {
    VT_DECLARE_SERIAL(WebLightBoxSiteInfo)
public:
    enum Colour { kBackground, kContent, kCaption, kFont, kColourCount };

    WebLightBoxSiteInfo();
    // Shares the pictures; copies everything else.
    WebLightBoxSiteInfo(const WebLightBoxSiteInfo& other);
    WebLightBoxSiteInfo& operator=(const WebLightBoxSiteInfo& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const WebLightBoxSiteInfo& other);
    std::unique_ptr<WebLightBoxSiteInfo> Clone() const { return std::make_unique<WebLightBoxSiteInfo>(*this); }
    // Switches, numbers, font and colours back to their defaults; the photo
    // gallery switch and the pictures stay.
    void ResetToDefaults();
    // The document keeping the record ("LightBox"): it decides whether the
    // pictures are saved when the session does not say.
    void OnAttached(KendrelDoc& document, const std::wstring& key, bool made) override { m_document = &document; }

    bool GetPhotoGallery() const { return m_photoGallery; }
    void SetPhotoGallery(bool on) { m_photoGallery = on; }
    bool GetBackgroundClickable() const { return m_backgroundClickable; }
    void SetBackgroundClickable(bool on) { m_backgroundClickable = on; }
    bool GetShowCount() const { return m_showCount; }
    void SetShowCount(bool on) { m_showCount = on; }
    bool GetShowPlay() const { return m_showPlay; }
    void SetShowPlay(bool on) { m_showPlay = on; }
    bool GetAnimateOpen() const { return m_animateOpen; }
    void SetAnimateOpen(bool on) { m_animateOpen = on; }
    const std::wstring& GetFont() const { return m_font; }
    void SetFont(std::wstring font) { m_font = std::move(font); }
    const OrvelGDI::CColour* GetColour(Colour which) const { return m_colours[which].get(); }
    // A clone of the colour, or none.
    void SetColour(Colour which, const OrvelGDI::CColour* colour) { m_colours[which] = CloneColour(colour); }

    // Percentages 0 to 100; others are ignored.
    uint32_t GetBackgroundOpacity() const { return m_backgroundOpacity; }
    void SetBackgroundOpacity(uint32_t percent);
    uint32_t GetContentOpacity() const { return m_contentOpacity; }
    void SetContentOpacity(uint32_t percent);
    uint32_t GetCaptionOpacity() const { return m_captionOpacity; }
    void SetCaptionOpacity(uint32_t percent);
    // 0 to 2.
    int32_t GetCaptionType() const { return m_captionType; }
    void SetCaptionType(uint32_t type);
    // 6 to 35.
    int32_t GetCaptionFontSize() const { return m_captionFontSize; }
    void SetCaptionFontSize(int32_t size);
    // Milliseconds, 500 to 60000.
    int32_t GetPlayInterval() const { return m_playInterval; }
    void SetPlayInterval(int32_t milliseconds);
    // 0 to 8; a new style draws the eight border pieces afresh.
    int32_t GetBorderType() const { return m_borderType; }
    void SetBorderType(uint32_t type);
    // 0 to 2; a new colour draws the buttons afresh.
    int32_t GetButtonColour() const { return m_buttonColour; }
    void SetButtonColour(uint32_t colour);

    OrvelGDI::BitmapResource* GetBorderPicture(int piece) const;
    OrvelGDI::BitmapResource* GetButtonPicture(int button) const;
    // The published names of the current style's pictures.
    std::wstring GetBorderFile(int piece) const { return LightBoxPictures::BorderFileName(piece, m_borderType); }
    std::wstring GetButtonFile(int button) const { return LightBoxPictures::ButtonFileName(button, m_buttonColour); }

    // Whether the style (0 to 8) was marked in the mask already; marks it.
    // The export keeps a mask of border styles and one of button colours,
    // so that each style's pictures are written once.
    static bool MarkLightBoxStyleUsed(uint32_t& mask, int index);

    // The record lives in the document's named properties only. The pictures
    // are written when a link of the site uses a lightbox (the session's
    // "FoundLBox", else the record's document is asked), and read back when
    // stored.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebLightBoxSiteInfo"; }

private:
    void DrawBorderPictures();
    void DrawButtonPictures();

    KendrelDoc* m_document = nullptr; // not owned; not copied
    bool m_photoGallery = false;
    bool m_backgroundClickable = true;
    bool m_showCount = true;
    bool m_showPlay = true;
    bool m_animateOpen = true;
    std::wstring m_font;
    std::array<OwnedColour, kColourCount> m_colours;
    uint32_t m_backgroundOpacity = 50;
    uint32_t m_contentOpacity = 80;
    uint32_t m_captionOpacity = 100;
    int32_t m_captionType = 1;
    int32_t m_borderType = 6;
    int32_t m_buttonColour = 2;
    int32_t m_captionFontSize = 15;
    int32_t m_playInterval = 2000;
    std::array<Kernel::CPtr<OrvelGDI::BitmapResource>, LightBoxPictures::kBorderPieces> m_borders;
    std::array<Kernel::CPtr<OrvelGDI::BitmapResource>, LightBoxPictures::kButtons> m_buttons;
};
