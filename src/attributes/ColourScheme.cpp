#include "attributes/ColourScheme.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/props/IPropSession.h"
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
        std::shared_ptr<CObject> image;
        if (schema >= 2)
            image = HoldSharedObject(std::unique_ptr<CObject>(ar.ReadNewObject()));
        uint32_t unused = 0;
        bool transparentPage = false, transparentBackground = false;
        if (schema >= 3)
            ar >> unused;
        if (schema >= 6)
            ar >> transparentPage;
        if (schema >= 7)
            ar >> transparentBackground;
        m_converted.reset();
        if (ar.GetDocument())
            m_converted.reset(new LegacyDocColours{transparentBackground, transparentPage, std::move(image), nullptr});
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
    bool legacy = false;
    if (!PropReadString(bag, L"SchemeName", m_name))
        legacy = PropReadString(bag, L"Name", m_name);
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
    m_converted.reset();
    IPropSession* session = bag->GetSession();
    if (legacy && session && session->GetDocument()) {
        auto converted = std::make_unique<LegacyDocColours>();
        PropReadBool(bag, L"TransparentPageBackground", converted->transparentPage, false);
        PropReadBool(bag, L"TransparentBackground", converted->transparentBackground, false);
        converted->imageEntry = ReadLegacyImage(bag, L"ImageInfo", "WebBackgroundImageInfo");
        converted->image = ReadLegacyImage(bag, L"PictureBackground", nullptr);
        m_converted = std::move(converted);
    }
    EnsureColours();
    OCTranslate::Translate(kTranslateScheme, m_name);
    return true;
}

std::shared_ptr<CObject> ColourScheme::ReadLegacyImage(IClassProperty* bag, const wchar_t* key, const char* className)
{
    if (!bag->GetChild(key))
        return nullptr;
    if (className) { // an object whose class the bag does not name
        std::unique_ptr<CObject> object = CRuntimeClass::CreateObject(std::string_view(className));
        auto* handler = dynamic_cast<IPropHandler*>(object.get());
        if (!handler || !GetChildProperties(bag, key, *handler))
            return nullptr;
        return HoldSharedObject(std::move(object));
    }
    IPropHandler* handler = nullptr;
    int error = 0;
    if (!ReadPropertyObject(bag, key, handler, nullptr, error) || !handler)
        return nullptr;
    auto* object = dynamic_cast<CObject*>(handler);
    if (!object) {
        delete handler;
        return nullptr;
    }
    return HoldSharedObject(std::unique_ptr<CObject>(object));
}

bool ColourScheme::HandOverDocColours(std::vector<std::wstring>& names, ILegacyDocColoursTarget& colours)
{
    if (!m_converted)
        return false;
    struct Named {
        int slot;
        unsigned id;
        const wchar_t* text;
    };
    static constexpr Named kNames[] = {{kHyperlink, 1979, L"Hyperlink"},
                                       {kFollowedHyperlink, 1977, L"Followed Hyperlink"},
                                       {kBackground, 1975, L"Background"},
                                       {kActiveHyperlink, 1978, L"Active Hyperlink"},
                                       {kRolloverHyperlink, 1984, L"Rollover Hyperlink"},
                                       {kOnPageColour, 1983, L"On-page Colour"}};
    if (names.size() < size_t(kSlots))
        names.resize(kSlots);
    for (const Named& n : kNames)
        names[size_t(n.slot)] = OCResString::TextOr(n.id, n.text);
    const std::unique_ptr<LegacyDocColours> converted = std::move(m_converted);
    colours.TakeLegacyColours(*this, *converted);
    return true;
}
