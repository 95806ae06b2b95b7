#include "attributes/ObStyle.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyle, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Translation kind of built-in style names.
constexpr int kTranslateStyleLabel = 4;
// Oldest record version read: versions 1 and 2 held the values as plain fills,
// line style, border, effects and a font, which need the attribute kinds.
constexpr int kOldestSchema = 3;
// 3-D components 951 and 952 were split into 1007 to 1009 after version 3.
constexpr uint32_t kSplitFrom[] = {951, 952};
constexpr uint32_t kSplitInto[] = {1007, 1008, 1009};

} // namespace

ObStyle::ObStyle()
{
    Reset();
}

ObStyle::ObStyle(const ObStyle& other) : IPropHandler(), CObject(), Kernel::CRefCount()
{
    Reset();
    CopyFrom(other);
}

ObStyle::~ObStyle()
{
    DeleteAtts();
}

void ObStyle::DeleteAtts()
{
    m_atts.clear();
}

void ObStyle::Reset()
{
    m_depth = -1;
    m_edited = m_used = m_temp = false;
    m_previewStyle = kPreviewAsAsked;
    m_atts.clear();
    m_attBools.SetDefaults();
    m_label.clear();
    m_id = OCCryptoID::GenerateId();
}

void ObStyle::Clear()
{
    DeleteAtts();
    Reset();
}

void ObStyle::CopyFrom(const ObStyle& other)
{
    if (this == &other)
        return;
    Clear();
    m_edited = other.m_edited;
    m_used = other.m_used;
    m_temp = other.m_temp;
    m_depth = other.m_depth;
    m_previewStyle = other.m_previewStyle;
    for (const auto& att : other.m_atts) {
        if (att)
            m_atts.push_back(att->Duplicate());
    }
    m_attBools.CopyFrom(other.m_attBools);
    m_label = other.m_label;
    m_previews = other.m_previews;
    m_id = other.m_id;
}

Kernel::CPtr<OrvelGDI::CLtBitmap> ObStyle::GetCachedPreview(int32_t kind) const
{
    auto it = m_previews.find(kind);
    return it == m_previews.end() ? nullptr : it->second;
}

Kernel::CPtr<OrvelGDI::CLtBitmap> ObStyle::GetFirstPreview() const
{
    return m_previews.empty() ? nullptr : m_previews.begin()->second;
}

void ObStyle::SetCachedPreview(int32_t kind, Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap)
{
    if (bitmap)
        m_previews[kind] = std::move(bitmap);
    else
        m_previews.erase(kind);
}

void ObStyle::ClearPreviews()
{
    m_previews.clear();
}

CRect ObStyle::GetInkBounds(const OrvelGDI::CLtBitmap* bitmap)
{
    CRect ink;
    if (!bitmap || bitmap->GetBitsPerPixel() != 32)
        return ink;
    bool any = false;
    for (int32_t y = 0; y < bitmap->GetHeight(); ++y) {
        const uint8_t* p = bitmap->GetRow(y);
        for (int32_t x = 0; x < bitmap->GetWidth(); ++x, p += 4) {
            // The alpha byte is last in either channel order; the mean needs no order.
            const int mean = (p[0] + p[1] + p[2] + 1) / 3;
            if (mean >= 245)
                continue;
            if (!any) {
                ink = CRect(x, y, x + 1, y + 1);
                any = true;
            } else {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
        }
    }
    return ink;
}

void ObStyle::AddAtt(std::unique_ptr<ObStyleAtt> att)
{
    if (!att)
        return;
    m_atts.push_back(std::move(att));
    m_edited = true;
}

void ObStyle::SetAtt(std::unique_ptr<ObStyleAtt> att, bool flag)
{
    if (!att)
        return;
    size_t position = 0;
    if (FindAtt(att->GetId(), position)) {
        m_atts.erase(m_atts.begin() + static_cast<std::ptrdiff_t>(position));
        m_edited = true;
    }
    const uint32_t id = att->GetId();
    AddAtt(std::move(att));
    if (flag)
        m_attBools.Add(id);
}

bool ObStyle::FindAtt(uint32_t id, size_t& position) const
{
    for (size_t i = 0; i < m_atts.size(); ++i) {
        if (m_atts[i] && m_atts[i]->GetId() == id) {
            position = i;
            return true;
        }
    }
    return false;
}

bool ObStyle::HasAtt(uint32_t id) const
{
    size_t position = 0;
    return FindAtt(id, position);
}

ObStyleAtt* ObStyle::GetAtt(uint32_t id) const
{
    size_t position = 0;
    return FindAtt(id, position) ? m_atts[position].get() : nullptr;
}

bool ObStyle::SharesAttBools(const std::vector<uint32_t>& ids) const
{
    return std::any_of(ids.begin(), ids.end(), [&](uint32_t id) { return m_attBools.Contains(id); });
}

bool ObStyle::IsSameAs(const ObStyle& other) const
{
    if (this == &other)
        return true;
    if (m_atts.size() != other.m_atts.size() || m_attBools.GetCount() != other.m_attBools.GetCount())
        return false;
    for (const auto& att : m_atts) {
        if (!att)
            continue;
        const uint32_t id = att->GetId();
        if (m_attBools.Contains(id) != other.m_attBools.Contains(id))
            return false;
        const ObStyleAtt* match = other.GetAtt(id);
        if (!match || !att->IsEqualTo(*match))
            return false;
    }
    return true;
}

void ObStyle::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < kOldestSchema || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    if (schema >= 5)
        OCFF::Serialize(ar, m_previewStyle);
    m_id.Serialize(ar);
    OCFF::Serialize(ar, m_label);
    m_attBools.Serialize(ar);
    OCFF::SerializeAsBool(ar, m_edited);
    OCFF::SerializeAsBool(ar, m_temp);
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_atts.size());
        for (const auto& att : m_atts)
            ar.WriteObject(att.get());
    } else {
        DeleteAtts();
        uint32_t count = 0;
        ar >> count;
        // Each entry takes at least its two-byte tag.
        if (uint64_t(count) * 2 > ar.GetRemaining())
            ar.ThrowArchive(CArchiveException::endOfFile);
        m_atts.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            m_atts.emplace_back(static_cast<ObStyleAtt*>(ar.ReadNewObject(RUNTIME_CLASS(ObStyleAtt))));
        if (schema == 3 && std::any_of(std::begin(kSplitFrom), std::end(kSplitFrom),
                                       [&](uint32_t id) { return m_attBools.Contains(id); })) {
            for (uint32_t id : kSplitInto)
                m_attBools.Add(id);
        }
    }
    OCTranslate::Translate(kTranslateStyleLabel, m_label);
}

bool ObStyle::GetProperties(IClassProperty* bag) const
{
    m_id.GetProperties(bag);
    PropWriteString(bag, L"Label", m_label);
    PropWriteBool(bag, L"Edited", m_edited, false);
    PropWriteBool(bag, L"Temp", m_temp, false);
    PropWriteDword(bag, L"PreviewStyle", m_previewStyle, kPreviewAsAsked);
    PutChildProperties(bag, L"AttBools", m_attBools);
    const bool anyAtt = std::any_of(m_atts.begin(), m_atts.end(), [](const auto& att) { return att != nullptr; });
    if (anyAtt || bag->GetSaveDefaults()) {
        IClassProperty* list = bag->AddProperty(L"Atts");
        for (const auto& att : m_atts) {
            if (att)
                WritePropertyObject(list, IClassProperty::ITEM_TAG, att.get());
        }
    }
    WritePreviews(bag);
    bag->AddAttribute(L"depth", CVariant(m_depth));
    return true;
}

void ObStyle::WritePreviews(IClassProperty* bag) const
{
    if (m_previews.empty() && !bag->GetSaveDefaults())
        return;
    IClassProperty* list = bag->AddProperty(L"Previews");
    for (const auto& [kind, bitmap] : m_previews) {
        IClassProperty* item = list->AddProperty(IClassProperty::ITEM_TAG);
        item->AddProperty(IClassProperty::FIRST_TAG)->AddAttribute(IClassProperty::VALUE_TAG, CVariant(kind));
        WritePropertyObject(item, IClassProperty::SECOND_TAG, bitmap.get());
    }
}

void ObStyle::ReadPreviews(IClassProperty* bag)
{
    m_previews.clear();
    IClassProperty* list = bag->GetChild(L"Previews");
    if (!list)
        return;
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        IClassProperty* first = item->GetChild(IClassProperty::FIRST_TAG);
        int32_t kind = 0;
        OrvelGDI::CLtBitmap* bitmap = nullptr;
        int error = 0;
        if (first && ReadPropertyInt(first, IClassProperty::VALUE_TAG, kind) &&
            ReadPropertyObject(item, IClassProperty::SECOND_TAG, bitmap, nullptr, error))
            m_previews[kind] = Kernel::CPtr<OrvelGDI::CLtBitmap>(bitmap);
    }
}

bool ObStyle::SetProperties(IClassProperty* bag)
{
    bool ok = true;
    m_id.SetProperties(bag);
    PropReadStringOrEmpty(bag, L"Label", m_label);
    PropReadBool(bag, L"Edited", m_edited, false);
    PropReadBool(bag, L"Temp", m_temp, false);
    PropReadInt(bag, L"PreviewStyle", m_previewStyle, uint32_t(kPreviewAsAsked));
    GetChildProperties(bag, L"AttBools", m_attBools);
    DeleteAtts();
    if (IClassProperty* list = bag->GetChild(L"Atts")) {
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            ObStyleAtt* att = nullptr;
            int error = 0;
            if (ReadPropertyObject(item, nullptr, att, nullptr, error))
                m_atts.emplace_back(att);
            else
                ok = false; // skipped; the rest are still read
        }
    }
    ReadPreviews(bag);
    PropReadInt(bag, L"depth", m_depth, 0);
    OCTranslate::Translate(kTranslateStyleLabel, m_label);
    return ok;
}
