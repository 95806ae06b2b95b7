#pragma once
// How the pop-up calendar of the site's date fields looks: whether custom
// colours are used, seven colours, a font face and a size. The export asks
// it for the style sheet that overrides the calendar widget's theme.
#include "web/objects/menus/OwnedColour.h"

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class WebDatePickerSiteInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebDatePickerSiteInfo)
public:
    enum Colour {
        kHeaderText,
        kHeaderBg,
        kCalendarBg,
        kItemText,
        kItemBg,
        kSelectionText,
        kSelectionBg,
        kColourCount,
    };

    WebDatePickerSiteInfo();
    WebDatePickerSiteInfo(const WebDatePickerSiteInfo& other);
    WebDatePickerSiteInfo& operator=(const WebDatePickerSiteInfo& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const WebDatePickerSiteInfo& other);
    std::unique_ptr<WebDatePickerSiteInfo> Clone() const { return std::make_unique<WebDatePickerSiteInfo>(*this); }
    void ResetToDefaults();

    bool GetUseCustomColours() const { return m_useCustomColours; }
    void SetUseCustomColours(bool on) { m_useCustomColours = on; }
    // Null when a stored record lacked the colour.
    const OrvelGDI::CColour* GetColour(Colour which) const { return m_colours[which].get(); }
    // Takes the colour over.
    void SetColour(Colour which, OwnedColour colour) { m_colours[which] = std::move(colour); }
    const std::wstring& GetFontFace() const { return m_fontFace; }
    void SetFontFace(std::wstring face) { m_fontFace = std::move(face); }
    int32_t GetFontSize() const { return m_fontSize; }
    void SetFontSize(int32_t points) { m_fontSize = points; }

    // The calendar widget's theme rules: fonts and the seven colours with
    // custom colours, the fixed theme without.
    std::wstring BuildStyleSheet() const;
    // The CSS generic family of an installed font ("serif" for one that is
    // not installed or of no other family).
    static const wchar_t* GenericFamily(const std::wstring& face);

    // The record lives in the document's named properties only.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebDatePickerSiteInfo"; }

private:
    bool m_useCustomColours = true;
    std::array<OwnedColour, kColourCount> m_colours;
    std::wstring m_fontFace;
    int32_t m_fontSize = 12;
};
