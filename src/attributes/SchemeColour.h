#pragma once
// A colour that stands for a slot of a colour scheme and shows whatever
// colour that slot holds, so that a new scheme recolours everything that
// refers to it.
#include "attributes/ColourScheme.h"
#include "platform/graphics/CRefColour.h"
#include "platform/kernel/CRefCount.h"

#include <memory>
#include <string>

class SchemeColour : public OrvelGDI::CRefColour {
    VT_DECLARE_SERIAL(SchemeColour)

public:
    static constexpr int kSchema = 0;
    // Compare flags: bit 2 asks for the same scheme, unless bit 0x20 is set too.
    static constexpr int kCompareSameScheme = 2;
    static constexpr int kCompareAnyScheme = 0x20;

    SchemeColour() = default;
    SchemeColour(const SchemeColour& other) = default;
    SchemeColour(int index, ColourScheme* scheme);

    int GetIndex() const { return m_index; }
    ColourScheme* GetScheme() const { return m_scheme.get(); }
    // The document calls this on its scheme colours when its current scheme is replaced.
    void SetScheme(ColourScheme* scheme) { m_scheme = scheme; }

    // The slot's colour of the scheme; null without a scheme or for a slot above 11.
    const OrvelGDI::CColour* GetColour() const override { return GetReferencedColour(); }
    const OrvelGDI::CColour* GetReferencedColour() const;
    // "Scheme Colour n - name" from the scheme, "Scheme Colour n" without one;
    // kept as the colour's name too.
    std::wstring GetDisplayName();

    std::unique_ptr<OrvelGDI::CColour> Clone() const override { return std::make_unique<SchemeColour>(*this); }
    // A plain colour of the slot's value that remembers the slot.
    std::unique_ptr<OrvelGDI::CColour> CloneGDI() const override;
    bool IsEqual(const OrvelGDI::CColour& other, int compare = OrvelGDI::kCompareExact) const override;
    size_t GetHash() const override { return size_t(m_index) + 2; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    // In a site document's bag the colour takes the document's current
    // scheme, whatever scheme the bag names.
    bool SetProperties(IClassProperty* node) override;

private:
    int m_index = 0;
    Kernel::CPtr<ColourScheme> m_scheme;
};
