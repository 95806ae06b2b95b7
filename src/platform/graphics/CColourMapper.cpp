#include "platform/graphics/CColourMapper.h"

#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/GDIPersist.h"
#include "platform/classlib/OCFF.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CColourMapper, CObject, VERSIONABLE_SCHEMA | 1)

CColourMapper::CColourMapper(const CColourMapper& other) : CObject(other)
{
    *this = other;
}

CColourMapper& CColourMapper::operator=(const CColourMapper& other)
{
    if (this == &other)
        return *this;
    m_pairs.clear();
    for (const auto& [from, to] : other.m_pairs)
        m_pairs.emplace_back(from->Clone(), to->Clone());
    m_lookup = other.m_lookup;
    return *this;
}

CColourMapper::~CColourMapper() = default;

void CColourMapper::Add(const CColour& from, const CColour& to)
{
    m_pairs.emplace_back(from.Clone(), to.Clone());
    m_lookup.try_emplace(from.GetRGB(), to.GetRGB());
}

void CColourMapper::RemoveAll()
{
    m_pairs.clear();
    m_lookup.clear();
}

void CColourMapper::Rebuild()
{
    m_lookup.clear();
    for (const auto& [from, to] : m_pairs)
        m_lookup.try_emplace(from->GetRGB(), to->GetRGB());
}

bool CColourMapper::IsDefault() const
{
    for (const auto& [from, to] : m_lookup)
        if (from != to)
            return false;
    return true;
}

COLORREF CColourMapper::Map(COLORREF rgb) const
{
    if (m_lookup.empty())
        return rgb;
    const auto it = m_lookup.find(rgb & 0xFFFFFFu);
    return it == m_lookup.end() ? rgb : it->second;
}

std::unique_ptr<CColour> CColourMapper::Map(const CColour& colour) const
{
    for (const auto& [from, to] : m_pairs) {
        if (colour.IsEqual(*from, kCompareRGB)) {
            auto copy = to->Clone();
            copy->SetTint(colour.GetTint());
            return copy;
        }
    }
    return nullptr;
}

void CColourMapper::Accept(CColourVisitor& visitor)
{
    for (auto& [from, to] : m_pairs) {
        visitor.VisitColour(from);
        visitor.VisitColour(to);
    }
    Rebuild();
}

bool CColourMapper::IsEqual(const CColourMapper& other) const
{
    if (m_pairs.size() != other.m_pairs.size())
        return false;
    for (size_t i = 0; i < m_pairs.size(); ++i)
        if (!m_pairs[i].first->IsEqual(*other.m_pairs[i].first)
            || !m_pairs[i].second->IsEqual(*other.m_pairs[i].second))
            return false;
    return true;
}

size_t CColourMapper::GetHash() const
{
    size_t h = m_pairs.size();
    for (const auto& [from, to] : m_pairs)
        h = HashMix(HashMix(h, from->GetHash()), to->GetHash());
    return h;
}

void CColourMapper::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteCount(m_pairs.size());
        for (const auto& [from, to] : m_pairs)
            ar << from.get() << to.get();
        return;
    }
    RemoveAll();
    const uint64_t count = ar.ReadCount(4); // two object tags at least
    for (uint64_t i = 0; i < count; ++i) {
        auto from = ReadOwned<CColour>(ar);
        auto to = ReadOwned<CColour>(ar);
        m_pairs.emplace_back(std::move(from), std::move(to));
    }
    Rebuild();
}

bool CColourMapper::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    for (const auto& [from, to] : m_pairs) {
        IClassProperty* item = node->AddProperty(IClassProperty::ITEM_TAG);
        if (!WriteChild(item, IClassProperty::FIRST_TAG, *from) || !WriteChild(item, IClassProperty::SECOND_TAG, *to))
            return false;
    }
    return true;
}

bool CColourMapper::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    RemoveAll();
    for (IClassProperty* item : node->GetChildren(IClassProperty::ITEM_TAG)) {
        auto from = ReadChild<CColour>(item, IClassProperty::FIRST_TAG);
        auto to = ReadChild<CColour>(item, IClassProperty::SECOND_TAG);
        if (!from || !to) {
            RemoveAll();
            return false;
        }
        m_pairs.emplace_back(std::move(from), std::move(to));
    }
    Rebuild();
    return true;
}

} // namespace OrvelGDI
