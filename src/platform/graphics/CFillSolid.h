#pragma once
// A fill of one colour, with a name and an alpha of its own.

#include "platform/graphics/CFill.h"

#include <string>

namespace OrvelGDI {

class CFillSolid : public CFill {
    VT_DECLARE_SERIAL(CFillSolid)
public:
    // Black, unnamed, opaque.
    CFillSolid();
    explicit CFillSolid(const CColour& colour, std::wstring name = {}, uint8_t alpha = 255);
    CFillSolid(const CFillSolid& other);
    CFillSolid& operator=(const CFillSolid& other);
    ~CFillSolid() override;

    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CFillSolid>(*this); }
    bool IsSolid() const override { return true; }

    const CColour& GetColour() const { return *m_colour; }
    // Stores a copy.
    void SetColour(const CColour& colour);
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    uint8_t GetAlpha() const { return m_alpha; }
    void SetAlpha(uint8_t alpha) { m_alpha = alpha; }

    void Accept(CColourVisitor& visitor) override;
    cairo_pattern_t* CreatePattern(const CPaintOptions& options) const override;
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool EqualValue(const CFill& other) const override;
    size_t ValueHash() const override;

private:
    std::unique_ptr<CColour> m_colour;
    std::wstring m_name;
    uint8_t m_alpha = 255;
};

} // namespace OrvelGDI
