#include "platform/graphics/CFillGradient.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/GDIPersist.h"

#include <cairo.h>

#include <algorithm>
#include <functional>

namespace OrvelGDI {

VT_IMPLEMENT_DYNAMIC(CFillGradient, CFill)

void CFillGradient::Add(const CColourIntPair& key)
{
    CColourIntPair k = key;
    k.SetPosition(std::clamp(k.GetPosition(), 0, CColourIntPair::kEnd));
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), k.GetPosition(),
                                     [](int p, const CColourIntPair& e) { return p < e.GetPosition(); });
    m_keys.insert(at, std::move(k));
}

void CFillGradient::Set(size_t i, const CColourIntPair& key)
{
    m_keys.at(i) = key;
    m_keys[i].SetPosition(std::clamp(key.GetPosition(), 0, CColourIntPair::kEnd));
}

void CFillGradient::Delete(size_t i)
{
    if (i < m_keys.size())
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(i));
}

void CFillGradient::Sort()
{
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const CColourIntPair& a, const CColourIntPair& b) { return a.GetPosition() < b.GetPosition(); });
}

void CFillGradient::Transform(const O2DLtBase& transform)
{
    for (O2DDblPoint& p : m_controls)
        transform.ApplyTo(p);
}

void CFillGradient::Accept(CColourVisitor& visitor)
{
    for (CColourIntPair& key : m_keys) {
        visitor.VisitColour(key.ColourRef());
        if (!key.ColourRef())
            key.ColourRef() = std::make_unique<CRGBColour>(0);
    }
}

void CFillGradient::KeyColour(size_t i, const CPaintOptions& options, double rgba[4]) const
{
    ResolveColour(m_keys[i].GetColour(), GetShade(), options, rgba);
    if (IsTransparency()) { // grey level is the opacity
        rgba[3] *= rgba[0];
        rgba[0] = rgba[1] = rgba[2] = 0;
    }
}

void CFillGradient::ColourAt(int position, const CPaintOptions& options, double rgba[4]) const
{
    size_t hi = 0;
    while (hi < m_keys.size() && m_keys[hi].GetPosition() < position)
        ++hi;
    if (hi == 0 || hi == m_keys.size()) {
        KeyColour(hi == 0 ? 0 : m_keys.size() - 1, options, rgba);
        return;
    }
    double a[4], b[4];
    KeyColour(hi - 1, options, a);
    KeyColour(hi, options, b);
    const int p0 = m_keys[hi - 1].GetPosition(), p1 = m_keys[hi].GetPosition();
    const double t = p1 > p0 ? double(position - p0) / (p1 - p0) : 1.0;
    for (int c = 0; c < 4; ++c)
        rgba[c] = a[c] + (b[c] - a[c]) * t;
}

void CFillGradient::AddStops(cairo_pattern_t* pattern, const CPaintOptions& options) const
{
    for (size_t i = 0; i < m_keys.size(); ++i) {
        double rgba[4];
        KeyColour(i, options, rgba);
        cairo_pattern_add_color_stop_rgba(pattern, m_keys[i].GetPosition() / double(CColourIntPair::kEnd), rgba[0],
                                          rgba[1], rgba[2], rgba[3]);
    }
}

cairo_pattern_t* CFillGradient::CreatePattern(const CPaintOptions& options) const
{
    if (m_keys.empty())
        return nullptr;
    cairo_pattern_t* pattern = CreateGeometry();
    if (!pattern) { // degenerate placement: the last key's colour everywhere
        double rgba[4];
        KeyColour(m_keys.size() - 1, options, rgba);
        return cairo_pattern_create_rgba(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    AddStops(pattern, options);
    return pattern;
}

void CFillGradient::Serialize(CArchive& ar)
{
    CFill::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_keys.size());
        for (const CColourIntPair& k : m_keys)
            ar << &k.GetColour() << static_cast<int32_t>(k.GetPosition());
        ar.WriteCount(m_controls.size());
        for (const O2DDblPoint& p : m_controls)
            ar << p.x << p.y;
        return;
    }
    std::vector<CColourIntPair> keys;
    const uint64_t count = ar.ReadCount(6); // object tag and position
    for (uint64_t i = 0; i < count; ++i) {
        auto colour = ReadOwned<CColour>(ar);
        int32_t position = 0;
        ar >> position;
        keys.emplace_back(*colour, std::clamp(position, 0, CColourIntPair::kEnd));
    }
    if (ar.ReadCount(16) != m_controls.size())
        ar.ThrowArchive(CArchiveException::genericException);
    for (O2DDblPoint& p : m_controls) {
        p.x = ReadFinite(ar);
        p.y = ReadFinite(ar);
    }
    m_keys = std::move(keys);
    Sort();
}

bool CFillGradient::GetProperties(IClassProperty* node) const
{
    if (!CFill::GetProperties(node))
        return false;
    for (const CColourIntPair& k : m_keys) {
        IClassProperty* item = node->AddProperty(L"key");
        item->AddAttribute(L"position", CVariant(static_cast<int32_t>(k.GetPosition())));
        if (!WriteChild(item, L"colour", k.GetColour()))
            return false;
    }
    for (const O2DDblPoint& p : m_controls) {
        IClassProperty* point = node->AddProperty(L"point");
        point->AddAttribute(L"x", CVariant(p.x));
        point->AddAttribute(L"y", CVariant(p.y));
    }
    return true;
}

bool CFillGradient::SetProperties(IClassProperty* node)
{
    if (!CFill::SetProperties(node))
        return false;
    std::vector<CColourIntPair> keys;
    for (IClassProperty* item : node->GetChildren(L"key")) {
        auto colour = ReadChild<CColour>(item, L"colour");
        if (!colour)
            return false;
        const long position = std::clamp<long>(ReadInt(item, L"position", 0), 0, CColourIntPair::kEnd);
        keys.emplace_back(*colour, static_cast<int>(position));
    }
    const std::vector<IClassProperty*> points = node->GetChildren(L"point");
    if (points.size() != m_controls.size())
        return false;
    std::vector<O2DDblPoint> controls(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        if (!ReadDouble(points[i], L"x", controls[i].x) || !ReadDouble(points[i], L"y", controls[i].y))
            return false;
    m_keys = std::move(keys);
    Sort();
    m_controls = std::move(controls);
    return true;
}

bool CFillGradient::EqualValue(const CFill& other) const
{
    const auto& o = static_cast<const CFillGradient&>(other);
    return m_keys == o.m_keys && m_controls == o.m_controls;
}

size_t CFillGradient::ValueHash() const
{
    size_t h = m_keys.size();
    for (const CColourIntPair& k : m_keys)
        h = HashMix(HashMix(h, k.GetColour().GetHash()), static_cast<size_t>(k.GetPosition()));
    std::hash<double> hd;
    for (const O2DDblPoint& p : m_controls)
        h = HashMix(HashMix(h, hd(p.x)), hd(p.y));
    return h;
}

} // namespace OrvelGDI
