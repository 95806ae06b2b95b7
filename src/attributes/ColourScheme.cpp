#include "attributes/ColourScheme.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CRGBColour.h"

VT_IMPLEMENT_SERIAL(ColourScheme, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr OrvelGDI::COLORREF kWhite = 0xFFFFFF;
constexpr int kTranslateScheme = 8;
// A stored count beyond the slots is damage.
constexpr uint32_t kMaxStoredColours = 64;
} // namespace

const OrvelGDI::CColour* ColourScheme::GetColour(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_colours[slot].get() : nullptr;
}

void ColourScheme::SetColour(int slot, const OrvelGDI::CColour& colour)
{
    if (slot >= 0 && slot < kSlots)
        m_colours[slot] = colour.Clone();
}

Kernel::CPtr<ColourScheme> ColourScheme::Clone() const
{
    Kernel::CPtr<ColourScheme> copy(new ColourScheme);
    copy->m_name = m_name;
    for (int i = 0; i < kSlots; ++i)
        if (m_colours[i])
            copy->m_colours[i] = m_colours[i]->Clone();
    copy->m_slotNames = m_slotNames;
    return copy;
}

void ColourScheme::Assign(const ColourScheme& other)
{
    if (&other == this)
        return;
    m_name = other.m_name;
    for (int i = 0; i < kSlots; ++i)
        m_colours[i] = other.m_colours[i] ? other.m_colours[i]->Clone() : nullptr;
}

bool ColourScheme::IsEqual(const ColourScheme& other) const
{
    for (int i = 0; i < kSlots; ++i) {
        if (!m_colours[i])
            return !other.m_colours[i];
        if (!other.m_colours[i] || !m_colours[i]->IsEqual(*other.m_colours[i], OrvelGDI::kCompareRGB))
            return false;
    }
    return m_name == other.m_name;
}

void ColourScheme::EnsureColours()
{
    for (auto& colour : m_colours)
        if (!colour)
            colour = std::make_unique<OrvelGDI::CRGBColour>(kWhite);
}

std::wstring ColourScheme::GetSlotName(int slot) const
{
    std::wstring name = L"Scheme Colour " + std::to_wstring(slot + 1);
    if (slot >= 0 && slot < static_cast<int>(m_slotNames.size()) && !m_slotNames[slot].empty())
        name += L" - " + m_slotNames[slot];
    return name;
}

void ColourScheme::FillMissing(int count)
{
    auto copyOf = [this](int slot) { return m_colours[slot] ? m_colours[slot]->Clone() : nullptr; };
    if (count <= 8)
        m_colours[kActiveHyperlink] = copyOf(kHyperlink);
    if (count <= 9)
        m_colours[kRolloverHyperlink] = copyOf(kHyperlink);
    if (count <= 10)
        m_colours[kOnPageColour] = copyOf(kBackground);
}

void ColourScheme::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    if (ar.IsStoring()) {
        ar << m_name;
        ar << uint32_t(kSlots);
        for (const auto& colour : m_colours)
            ar.WriteObject(colour.get());
        ar.WriteObject(nullptr); // no background picture: the document colours hold it
        ar << uint32_t(0) << false << false;
    } else {
        if (schema >= 1)
            ar >> m_name;
        uint32_t count = 8;
        if (schema >= 4)
            ar >> count;
        if (count > kMaxStoredColours)
            ar.ThrowArchive(CArchiveException::badIndex);
        for (uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<OrvelGDI::CColour> colour(
                static_cast<OrvelGDI::CColour*>(ar.ReadNewObject(OrvelGDI::CColour::GetThisClass())));
            if (i < kSlots)
                m_colours[i] = std::move(colour);
        }
        if (count < kSlots)
            FillMissing(static_cast<int>(count));
        // The page background of older records belongs to the document colours.
        if (schema >= 2)
            std::unique_ptr<CObject>(ar.ReadNewObject());
        uint32_t unused = 0;
        bool transparent = false;
        if (schema >= 3)
            ar >> unused;
        if (schema >= 6)
            ar >> transparent;
        if (schema >= 7)
            ar >> transparent;
        EnsureColours();
    }
    OCTranslate::Translate(kTranslateScheme, m_name);
}

bool ColourScheme::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"SchemeName", m_name);
    IClassProperty* list = bag->AddProperty(L"Colours");
    for (const auto& colour : m_colours)
        WritePropertyObject(list, IClassProperty::ITEM_TAG, colour.get(), PROP_WRITE_EMPTY);
    return true;
}

bool ColourScheme::SetProperties(IClassProperty* bag)
{
    if (!PropReadString(bag, L"SchemeName", m_name))
        PropReadString(bag, L"Name", m_name);
    if (IClassProperty* list = bag->GetChild(L"Colours")) {
        const std::vector<IClassProperty*> items = list->GetChildren(IClassProperty::ITEM_TAG);
        int read = 0;
        for (IClassProperty* item : items) {
            if (read == kSlots)
                break;
            OrvelGDI::CColour* colour = nullptr;
            int error = 0;
            if (item->HoldsObject() && ReadPropertyObject(item, nullptr, colour, nullptr, error))
                m_colours[read].reset(colour);
            ++read;
        }
        if (read < 11)
            FillMissing(read);
    }
    EnsureColours();
    OCTranslate::Translate(kTranslateScheme, m_name);
    return true;
}
