#pragma once
// Base of every colour kind: a value in some colour model plus a name, a
// tint, an alpha and the colour-scheme slot a copy was taken from.

#include "platform/classlib/CObject.h"
#include "platform/graphics/GDITypes.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <string>

namespace OrvelGDI {

class CColourVisitor;

// How two colours are compared by IsEqual.
enum ColourCompare : int {
    kCompareExact = 0,      // same kind, value, tint, alpha and name
    kCompareIgnoreName = 1, // as exact, names not compared
    kCompareRGB = 2,        // same tinted RGB value and alpha, whatever the kind
};

class CColour : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(CColour)
public:
    static constexpr short kMinTint = -100;
    static constexpr short kMaxTint = 100;

    virtual std::unique_ptr<CColour> Clone() const = 0;

    // The colour's own value, before its tint.
    virtual COLORREF GetUntintedRGB() const = 0;
    virtual KYMC GetUntintedKYMC() const;
    // The value after the tint: positive tints mix towards white, negative towards black.
    COLORREF GetRGB() const { return GetTintedRGB(GetUntintedRGB(), GetTint()); }
    KYMC GetKYMC() const { return GetTintedKYMC(GetUntintedKYMC(), GetTint()); }
    static COLORREF GetTintedRGB(COLORREF rgb, int tint);
    static KYMC GetTintedKYMC(KYMC kymc, int tint);
    static COLORREF KYMCToRGB(KYMC kymc);
    static KYMC RGBToKYMC(COLORREF rgb);

    // Perceived brightness of the tinted colour, 0 (black) to 255 (white).
    double GetIntensity() const;

    virtual short GetTint() const { return m_tint; }
    // Clamped to kMinTint..kMaxTint.
    virtual void SetTint(short tint);
    uint8_t GetAlpha() const { return m_alpha; }
    void SetAlpha(uint8_t alpha) { m_alpha = alpha; }
    virtual std::wstring GetColourName() const { return m_name; }
    void SetColourName(std::wstring name) { m_name = std::move(name); }
    // The name followed by the tint when there is one, as shown in tool tips.
    std::wstring GetNameWithTint() const;

    // Slot of the colour scheme this colour was copied from, -1 for none.
    int GetSchemeIndex() const { return m_schemeIndex; }
    void SetSchemeIndex(int index) { m_schemeIndex = index; }

    virtual bool IsCMYKPreferred() const { return false; }
    // A plain colour of the same value (reference colours resolve themselves).
    virtual std::unique_ptr<CColour> CloneGDI() const { return Clone(); }

    virtual bool IsEqual(const CColour& other, int compare = kCompareExact) const;
    bool operator==(const CColour& other) const { return IsEqual(other); }
    virtual size_t GetHash() const;

    // The archive record: schema, name, tint, alpha and scheme slot; kinds append their value.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

protected:
    CColour(std::wstring name, short tint, uint8_t alpha);
    CColour(const CColour&) = default;
    // Compares the model values of two colours of the same class.
    virtual bool EqualValue(const CColour& other) const = 0;
    virtual size_t ValueHash() const = 0;

private:
    std::wstring m_name;
    short m_tint = 0;
    uint8_t m_alpha = 255;
    int m_schemeIndex = -1;
};

} // namespace OrvelGDI
