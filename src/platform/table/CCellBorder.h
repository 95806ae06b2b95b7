#pragma once
// One border line of a cell: its fill, transparency and line style, and a
// hidden flag that keeps the line's settings while it is not drawn. A border
// without a fill or a line style, or with "none" in either, draws nothing.
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

#include <memory>

class CArchive;

namespace Table {

class CCellBorder {
public:
    CCellBorder() = default;
    CCellBorder(const OrvelGDI::CFill* fill, const OrvelGDI::CLineStyle* style,
                const OrvelGDI::CFill* transparency = nullptr);
    CCellBorder(const CCellBorder& other);
    CCellBorder& operator=(const CCellBorder& other);
    CCellBorder(CCellBorder&&) noexcept = default;
    CCellBorder& operator=(CCellBorder&&) noexcept = default;
    ~CCellBorder();

    const OrvelGDI::CFill* GetFill() const { return m_fill.get(); }
    const OrvelGDI::CFill* GetTransparency() const { return m_transparency.get(); }
    const OrvelGDI::CLineStyle* GetLineStyle() const { return m_style.get(); }
    void SetFill(const OrvelGDI::CFill* fill);
    void SetTransparency(const OrvelGDI::CFill* transparency);
    void SetLineStyle(const OrvelGDI::CLineStyle* style);
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

    // The line style's width; 0 without a drawable style.
    double GetWidth() const;
    // Not hidden, with a fill and a line style that are not "none".
    bool IsVisible() const;
    // Absent for the line meeting rules: "none" style or hidden.
    bool IsAbsent() const { return m_hidden || !m_style || m_style->IsNone(); }

    bool IsEqual(const CCellBorder& other) const;
    bool operator==(const CCellBorder& other) const { return IsEqual(other); }
    void Serialize(CArchive& ar);

private:
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
    std::unique_ptr<OrvelGDI::CLineStyle> m_style;
    bool m_hidden = false;
};

} // namespace Table
