#pragma once
// Replaces colours while content draws: an ordered list of (from, to) pairs.
// A colour matching the from colour of a pair (by RGB value) takes the to
// colour; the first matching pair wins.

#include "platform/classlib/CObject.h"
#include "platform/graphics/GDITypes.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OrvelGDI {

class CColour;
class CColourVisitor;

class CColourMapper : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CColourMapper)
public:
    CColourMapper() = default;
    CColourMapper(const CColourMapper& other);
    CColourMapper& operator=(const CColourMapper& other);
    ~CColourMapper() override;

    std::unique_ptr<CColourMapper> Clone() const { return std::make_unique<CColourMapper>(*this); }

    // Adds a pair; both colours are copied.
    void Add(const CColour& from, const CColour& to);
    void RemoveAll();
    size_t GetCount() const { return m_pairs.size(); }
    const CColour& GetFrom(size_t i) const { return *m_pairs.at(i).first; }
    const CColour& GetTo(size_t i) const { return *m_pairs.at(i).second; }
    // True when a pair replaces this colour value.
    bool HasFrom(COLORREF rgb) const { return m_lookup.contains(rgb); }
    // True when nothing is replaced (no pair, or every pair maps a colour to itself).
    bool IsDefault() const;

    COLORREF Map(COLORREF rgb) const;
    // A copy of the replacement of `colour` keeping its tint, or null when no pair matches.
    std::unique_ptr<CColour> Map(const CColour& colour) const;

    void Accept(CColourVisitor& visitor);
    bool IsEqual(const CColourMapper& other) const;
    bool operator==(const CColourMapper& other) const { return IsEqual(other); }
    size_t GetHash() const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CColourMapper"; }

private:
    void Rebuild();

    std::vector<std::pair<std::unique_ptr<CColour>, std::unique_ptr<CColour>>> m_pairs;
    std::unordered_map<COLORREF, COLORREF> m_lookup; // first pair for each from value
};

} // namespace OrvelGDI
