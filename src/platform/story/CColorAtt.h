#pragma once
// A colour attribute of text as the engine reads it: an RGB value (red in
// the low byte, then green, then blue). Hosts may hold richer colours behind
// it.

#include "platform/story/CAtt.h"

#include <cstdint>

namespace Story {

class CColorAtt : public CAtt {
    VT_DECLARE_DYNAMIC(CColorAtt)
public:
    virtual uint32_t GetRGB() const = 0;
    // Makes the attribute a plain colour of the value; answers the previous value.
    virtual uint32_t SetRGB(uint32_t rgb) = 0;

protected:
    CColorAtt() = default;
    CColorAtt(const CColorAtt& other) = default;
};

// The engine's own colour attribute: just the value.
class CColorRGBAtt : public CColorAtt {
    VT_DECLARE_SERIAL(CColorRGBAtt)
public:
    static constexpr int kSchema = 1;

    explicit CColorRGBAtt(uint32_t rgb = 0) : m_rgb(rgb) {}
    CColorRGBAtt(const CColorRGBAtt& other) : IPropHandler(other), CColorAtt(other), m_rgb(other.m_rgb) {}

    uint32_t GetRGB() const override { return m_rgb; }
    uint32_t SetRGB(uint32_t rgb) override;
    bool IsEqual(const CAtt& other) const override;
    size_t GetHash() const override { return m_rgb; }

    // Own version, then the value.
    void Serialize(CArchive& ar) override;
    // "RGB".
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    uint32_t m_rgb;
};

} // namespace Story
