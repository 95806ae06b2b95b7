#pragma once
// One message of an animated marquee: its text, typeface, size, style,
// colour, speed, vertical place, direction and link. The marquee draws its
// messages overlaid in its box and publishes them as the applet's "Event"
// parameters.
#include "attributes/Hyperlink.h"
#include "platform/classlib/CObject.h"
#include "platform/graphics/CColour.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>
#include <string>

class AnimatedMarqueeParam : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(AnimatedMarqueeParam)

public:
    static constexpr int kSchema = 1;
    enum Style : int32_t { kBold = 1, kItalic = 2 };
    enum Position : int32_t { kTop = 0, kMiddle = 1, kBottom = 2 };
    enum Direction : int32_t { kLeftToRight = 0, kRightToLeft = 1 };

    AnimatedMarqueeParam();
    AnimatedMarqueeParam(const AnimatedMarqueeParam& other);
    AnimatedMarqueeParam& operator=(const AnimatedMarqueeParam&) = delete;
    ~AnimatedMarqueeParam() override;

    bool operator==(const AnimatedMarqueeParam& other) const;
    bool operator!=(const AnimatedMarqueeParam& other) const { return !(*this == other); }

    // Size still holds a percentage of the box height (a message of the
    // oldest records); the marquee turns it into pixels once.
    bool IsSizeRelative() const { return m_sizeRelative; }
    void ClearSizeRelative() { m_sizeRelative = false; }
    int32_t GetSize() const { return m_size; }
    void SetSize(int32_t size) { m_size = size; }
    int32_t GetSpeed() const { return m_speed; }
    void SetSpeed(int32_t speed) { m_speed = speed; }
    int32_t GetStyle() const { return m_style; }
    void SetStyle(int32_t style) { m_style = style; }
    int32_t GetPosition() const { return m_position; }
    void SetPosition(int32_t position) { m_position = position; }
    int32_t GetDirection() const { return m_direction; }
    void SetDirection(int32_t direction) { m_direction = direction; }
    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text) { m_text = std::move(text); }
    const std::wstring& GetFont() const { return m_font; }
    void SetFont(std::wstring font) { m_font = std::move(font); }
    const OrvelGDI::CColour& GetColour() const { return *m_colour; }
    // Takes the colour; null keeps the current one.
    void SetColour(std::unique_ptr<OrvelGDI::CColour> colour);
    Hyperlink* GetHyperlink() const { return m_hyperlink.get(); }
    // Takes the link, or a new empty one for null; answers the link held.
    Hyperlink* SetHyperlink(std::unique_ptr<Hyperlink> link);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    bool m_sizeRelative = true;
    int32_t m_size = 25;
    int32_t m_speed = 4;
    int32_t m_style = 0;
    int32_t m_position = kMiddle;
    int32_t m_direction = kRightToLeft;
    std::wstring m_text;
    std::wstring m_font = L"Arial";
    std::unique_ptr<Hyperlink> m_hyperlink;
    std::unique_ptr<OrvelGDI::CColour> m_colour;
};
