#pragma once
// The look of the text pop-up menus that a theme-graphic navigation bar
// opens for the sub-pages of its items: font, sizes, colours of the normal
// and highlighted states, border, arrows, alignment and where the menus open.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "web/objects/menus/OwnedColour.h"

#include <cstdint>
#include <string>

class WebNavMenuProperties : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebNavMenuProperties)

public:
    // Version of the archive record this program writes.
    static constexpr int kArchiveSchema = 7;
    // Bits of the text style.
    enum TextStyle : int32_t { STYLE_BOLD = 1, STYLE_ITALIC = 2, STYLE_UNDERLINE = 4 };
    // Unit types of the font size (those of OCUnit).
    static constexpr int kUnitPoints = 3;
    static constexpr int kUnitPixels = 4;
    static constexpr int kUnitDocument = 5;

    // Constructor values and no colours: a record made by class name, before
    // it is read.
    WebNavMenuProperties();
    WebNavMenuProperties(const WebNavMenuProperties& other);
    WebNavMenuProperties& operator=(const WebNavMenuProperties& other);
    ~WebNavMenuProperties() override;

    // The font size in a unit type (pixels for the export).
    double GetFontSize(int unitType) const;
    int32_t GetFontSizeDocUnits() const { return m_fontSize; }
    void SetFontSizeDocUnits(int32_t size) { m_fontSize = size; }
    // The font name, or "Arial" when it is empty.
    std::wstring GetFontName() const;
    void SetFontName(std::wstring name) { m_fontName = std::move(name); }

    // The five required colours are replaced by a clone of the given one;
    // the two menu colours may be none (transparent).
    void SetBorderColour(const OrvelGDI::CColour& colour) { m_borderColour = colour.Clone(); }
    void SetFontColour(const OrvelGDI::CColour& colour) { m_fontColour = colour.Clone(); }
    void SetFontHiColour(const OrvelGDI::CColour& colour) { m_fontHiColour = colour.Clone(); }
    void SetArrowColour(const OrvelGDI::CColour& colour) { m_arrowColour = colour.Clone(); }
    void SetArrowHiColour(const OrvelGDI::CColour& colour) { m_arrowHiColour = colour.Clone(); }
    void SetMenuColour(const OrvelGDI::CColour* colour) { m_menuColour = CloneColour(colour); }
    void SetMenuHiColour(const OrvelGDI::CColour* colour) { m_menuHiColour = CloneColour(colour); }
    const OrvelGDI::CColour* GetBorderColour() const { return m_borderColour.get(); }
    const OrvelGDI::CColour* GetFontColour() const { return m_fontColour.get(); }
    const OrvelGDI::CColour* GetFontHiColour() const { return m_fontHiColour.get(); }
    const OrvelGDI::CColour* GetMenuColour() const { return m_menuColour.get(); }
    const OrvelGDI::CColour* GetMenuHiColour() const { return m_menuHiColour.get(); }
    const OrvelGDI::CColour* GetArrowColour() const { return m_arrowColour.get(); }
    const OrvelGDI::CColour* GetArrowHiColour() const { return m_arrowHiColour.get(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }
    bool GetLinesBetweenItems() const { return m_linesBetweenItems; }
    void SetLinesBetweenItems(bool on) { m_linesBetweenItems = on; }
    bool IsShowBottom() const { return m_showBottom; }
    void SetShowBottom(bool on) { m_showBottom = on; }
    bool IsShowRight() const { return m_showRight; }
    void SetShowRight(bool on) { m_showRight = on; }
    int32_t GetBorderSize() const { return m_borderSize; }
    void SetBorderSize(int32_t pixels) { m_borderSize = pixels; }
    int32_t GetOpacity() const { return m_opacity; }
    void SetOpacity(int32_t percent) { m_opacity = percent; }
    int32_t GetWidth() const { return m_width; }
    void SetWidth(int32_t width) { m_width = width; }
    int32_t GetGap() const { return m_gap; }
    void SetGap(int32_t gap) { m_gap = gap; }
    // 0 left, 1 centre, 2 right.
    int32_t GetTextAlignment() const { return m_textAlignment; }
    void SetTextAlignment(int32_t alignment) { m_textAlignment = alignment; }
    int32_t GetFirstPopup() const { return m_firstPopup; }
    void SetFirstPopup(int32_t value) { m_firstPopup = value; }
    int32_t GetTextStyle() const { return m_textStyle; }
    void SetTextStyle(int32_t bits) { m_textStyle = bits; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "WebNavMenuProperties"; }

    // The font of the old archive form, by number: 0-4 the generic families,
    // 5 and above an installed font of the machine that wrote it.
    static std::wstring FontNameOfNumber(int number);

private:
    struct Colours;

    bool m_enabled = true;
    bool m_linesBetweenItems = false;
    bool m_showBottom = true;
    bool m_showRight = true;
    int32_t m_borderSize = 1;
    int32_t m_fontSize;
    int32_t m_opacity = 100;
    int32_t m_width = 0;
    int32_t m_gap = 1;
    int32_t m_textAlignment = 1;
    int32_t m_firstPopup = 1;
    int32_t m_textStyle = 0;
    std::wstring m_fontName;
    OwnedColour m_borderColour;
    OwnedColour m_fontColour;
    OwnedColour m_fontHiColour;
    OwnedColour m_menuColour;
    OwnedColour m_menuHiColour;
    OwnedColour m_arrowColour;
    OwnedColour m_arrowHiColour;
};
