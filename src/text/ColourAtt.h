#pragma once
// A colour of text (glyph attributes 1, 2, 6 to 9 and 13): the fill that is
// drawn, and the colour the text engine reads, kept in step with it (a solid
// fill's colour, black for any other fill).

#include "platform/graphics/CColour.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/GDITypes.h"
#include "platform/story/CColorAtt.h"

#include <memory>

class ColourAtt : public Story::CColorAtt {
    VT_DECLARE_SERIAL(ColourAtt)
public:
    static constexpr int kSchema = 1;

    // Black, named "Black".
    ColourAtt();
    // An unnamed opaque colour.
    explicit ColourAtt(OrvelGDI::COLORREF rgb);
    explicit ColourAtt(const OrvelGDI::CColour& colour);
    explicit ColourAtt(const OrvelGDI::CFill& fill);
    ColourAtt(const ColourAtt& other);
    ColourAtt& operator=(const ColourAtt&) = delete;
    ~ColourAtt() override;

    const OrvelGDI::CFill* GetFill() const { return m_fill.get(); }
    const OrvelGDI::CColour& GetColour() const { return *m_colour; }
    OrvelGDI::COLORREF GetRGB() const override { return m_colour->GetRGB(); }
    // An unnamed opaque colour of the value, with a solid fill of it.
    OrvelGDI::COLORREF SetRGB(OrvelGDI::COLORREF rgb) override;

    // The fills compare; the colour follows from the fill.
    bool IsEqual(const Story::CAtt& other) const override;
    size_t GetHash() const override { return m_fill ? m_fill->GetHash() : 0; }

    // Own version, then the fill as an archived object. Version 0 records
    // hold the colour instead, read as a solid fill of it.
    void Serialize(CArchive& ar) override;
    // "Fill"; missing, it reads as no fill.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::unique_ptr<OrvelGDI::CColour> m_colour;  // never null
    std::unique_ptr<OrvelGDI::CFill> m_fill;
};
