#pragma once
// A named set of twelve colours. Objects and text refer to its slots, so a
// new scheme recolours the site. Shared by reference count.
#include "attributes/LegacyDocColours.h"
#include "platform/classlib/CObject.h"
#include "platform/graphics/CColour.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ColourScheme : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ColourScheme)

public:
    static constexpr int kSlots = 12;
    static constexpr int kSchema = 7;
    // Slots the program relies on.
    enum Slot : int {
        kHyperlink = 5,
        kFollowedHyperlink = 6,
        kBackground = 7,
        kActiveHyperlink = 8,
        kRolloverHyperlink = 9,
        kOnPageColour = 10,
    };

    ColourScheme() = default;
    ColourScheme(const ColourScheme&) = delete;
    ColourScheme& operator=(const ColourScheme&) = delete;

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    // None outside 0..11.
    const OrvelGDI::CColour* GetColour(int slot) const;
    void SetColour(int slot, const OrvelGDI::CColour& colour);
    Kernel::CPtr<ColourScheme> Clone() const;
    // Takes the other's name and twelve colours (empty slots too).
    void Assign(const ColourScheme& other);
    // The colours compared by value, then the names (case-sensitive). An
    // empty slot ends the comparison: equal when the other's slot is empty too.
    bool IsEqual(const ColourScheme& other) const;
    // Every empty slot becomes white.
    void EnsureColours();
    // "Scheme Colour n - name" with a display name for the slot, else "Scheme Colour n".
    std::wstring GetSlotName(int slot) const;
    void SetSlotNames(std::vector<std::wstring> names) { m_slotNames = std::move(names); }

    // Only after an older record was read inside a document: gives slots 5
    // to 10 of the twelve names their meaning, lets the document colours take
    // the colours the record carried, and forgets them. False when there were none.
    bool HandOverDocColours(std::vector<std::wstring>& names, ILegacyDocColoursTarget& colours);
    bool HasConvertedDocColours() const { return m_converted != nullptr; }
    // Outside a document (the application's scheme library) they have no taker.
    void DropConvertedDocColours() { m_converted.reset(); }

    // Older records held 8 colours (schema below 4) or fewer than 12: the
    // new slots take copies of the hyperlink and background colours.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ColourScheme"; }

private:
    void FillMissing(int count);
    std::shared_ptr<CObject> ReadLegacyImage(IClassProperty* bag, const wchar_t* key, const char* className);

    std::wstring m_name;
    std::array<std::unique_ptr<OrvelGDI::CColour>, kSlots> m_colours;
    std::vector<std::wstring> m_slotNames;
    std::unique_ptr<LegacyDocColours> m_converted;
};
