#include "platform/raster/effects/CLayerEffect.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PngCodec.h"
#include "platform/raster/effects/CBevelEmbossEffect.h"
#include "platform/raster/effects/CBlurEffect.h"
#include "platform/raster/effects/CColourFillEffect.h"
#include "platform/raster/effects/CFeatherEffect.h"
#include "platform/raster/effects/CGlowEffect.h"
#include "platform/raster/effects/COutlineEffect.h"
#include "platform/raster/effects/CReflectionEffect.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "platform/raster/effects/CThreeDEffect.h"

namespace {

using PicturePtr = Kernel::CPtr<OrvelGDI::CLtBitmap>;
// More stops than any gradient editor makes: a record claiming more is damaged.
constexpr int32_t kMaxStops = 1024;

// A picture's size and pixels folded into one number, for comparing.
double Fingerprint(const PicturePtr& p)
{
    if (!p || p->IsEmpty())
        return -1;
    uint64_t h = 1469598103934665603ull ^ (uint64_t(p->GetWidth()) << 32 | uint32_t(p->GetHeight()));
    const size_t rowBytes = (size_t(p->GetWidth()) * p->GetBitsPerPixel() + 7) / 8;
    for (int y = 0; y < p->GetHeight(); ++y) {
        const uint8_t* r = p->GetRow(y);
        for (size_t i = 0; i < rowBytes; ++i)
            h = (h ^ r[i]) * 1099511628211ull;
    }
    return double(h >> 11);
}

// Every field as a double, in listing order.
class Collect : public EffectFieldVisitor {
public:
    std::vector<double> values;
    void Length(const wchar_t*, double& v) override { values.push_back(v); }
    void Number(const wchar_t*, double& v) override { values.push_back(v); }
    void Integer(const wchar_t*, int32_t& v) override { values.push_back(v); }
    void Flag(const wchar_t*, bool& v) override { values.push_back(v ? 1 : 0); }
    void Colour(const wchar_t*, uint32_t& v) override { values.push_back(v); }
    void Picture(const wchar_t*, PicturePtr& p) override { values.push_back(Fingerprint(p)); }
    void Gradient(const wchar_t*, EffectGradient& g) override
    {
        values.push_back(g.angle);
        values.push_back(double(g.stops.size()));
        for (const auto& s : g.stops) {
            values.push_back(s.position);
            values.push_back(s.colour);
            values.push_back(s.alpha);
        }
    }
};

class Scale : public EffectFieldVisitor {
public:
    explicit Scale(double f) : factor(f) {}
    double factor;
    void Length(const wchar_t*, double& v) override { v *= factor; }
    void Number(const wchar_t*, double&) override {}
    void Integer(const wchar_t*, int32_t&) override {}
    void Flag(const wchar_t*, bool&) override {}
    void Colour(const wchar_t*, uint32_t&) override {}
};

class Archive : public EffectFieldVisitor {
public:
    explicit Archive(CArchive& a) : ar(a) {}
    CArchive& ar;
    void Length(const wchar_t*, double& v) override { OCFF::Serialize(ar, v); }
    void Number(const wchar_t*, double& v) override { OCFF::Serialize(ar, v); }
    void Integer(const wchar_t*, int32_t& v) override { OCFF::Serialize(ar, v); }
    void Flag(const wchar_t*, bool& v) override { OCFF::SerializeAsBool(ar, v); }
    void Colour(const wchar_t*, uint32_t& v) override { OCFF::Serialize(ar, v); }
    // A presence flag, then the picture as PNG bytes.
    void Picture(const wchar_t*, PicturePtr& p) override
    {
        bool present = p && !p->IsEmpty();
        OCFF::SerializeAsBool(ar, present);
        std::string png;
        if (ar.IsStoring()) {
            if (present) {
                png = OrvelGDI::PngCodec::Write(*p);
                OCFF::SerializeBlob(ar, png);
            }
            return;
        }
        p.reset();
        if (!present)
            return;
        OCFF::SerializeBlob(ar, png);
        try {
            p = new OrvelGDI::CLtBitmap(OrvelGDI::PngCodec::Read(
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(png.data()), png.size())));
        } catch (const std::exception&) {
            // A damaged picture leaves the effect without it; the rest still loads.
            p.reset();
        }
    }
    // The angle, the number of stops, then each stop's position, colour and alpha.
    void Gradient(const wchar_t*, EffectGradient& g) override
    {
        OCFF::Serialize(ar, g.angle);
        int32_t count = int32_t(g.stops.size());
        OCFF::Serialize(ar, count);
        if (ar.IsLoading()) {
            if (count < 0 || count > kMaxStops)
                throw CArchiveException(CArchiveException::genericException);
            g.stops.assign(size_t(count), {});
        }
        for (auto& s : g.stops) {
            OCFF::Serialize(ar, s.position);
            OCFF::Serialize(ar, s.colour);
            OCFF::Serialize(ar, s.alpha);
        }
        if (ar.IsLoading())
            g.Normalise();
    }
};

class Write : public EffectFieldVisitor {
public:
    explicit Write(IClassProperty* n) : node(n) {}
    IClassProperty* node;
    void Length(const wchar_t* name, double& v) override { node->AddAttribute(name, CVariant(v)); }
    void Number(const wchar_t* name, double& v) override { node->AddAttribute(name, CVariant(v)); }
    void Integer(const wchar_t* name, int32_t& v) override { node->AddAttribute(name, CVariant(v)); }
    void Flag(const wchar_t* name, bool& v) override { node->AddAttribute(name, CVariant(v)); }
    void Colour(const wchar_t* name, uint32_t& v) override { node->AddAttribute(name, CVariant(v)); }
    void Picture(const wchar_t* name, PicturePtr& p) override
    {
        if (p && !p->IsEmpty())
            p->GetProperties(node->AddProperty(name));
    }
    void Gradient(const wchar_t* name, EffectGradient& g) override
    {
        IClassProperty* child = node->AddProperty(name);
        child->AddAttribute(L"Angle", CVariant(g.angle));
        for (const auto& s : g.stops) {
            IClassProperty* stop = child->AddProperty(L"Stop");
            stop->AddAttribute(L"Position", CVariant(s.position));
            stop->AddAttribute(L"Colour", CVariant(s.colour));
            stop->AddAttribute(L"Alpha", CVariant(s.alpha));
        }
    }
};

class Read : public EffectFieldVisitor {
public:
    explicit Read(IClassProperty* n) : node(n) {}
    IClassProperty* node;
    void Length(const wchar_t* name, double& v) override { ReadDouble(name, v); }
    void Number(const wchar_t* name, double& v) override { ReadDouble(name, v); }
    void Integer(const wchar_t* name, int32_t& v) override
    {
        if (node->HasAttribute(name))
            v = int32_t(node->GetAttributeInt(name));
    }
    void Flag(const wchar_t* name, bool& v) override
    {
        if (node->HasAttribute(name))
            v = node->GetAttributeInt(name) != 0;
    }
    void Colour(const wchar_t* name, uint32_t& v) override
    {
        if (node->HasAttribute(name))
            v = uint32_t(node->GetAttributeInt(name));
    }
    void Picture(const wchar_t* name, PicturePtr& p) override
    {
        IClassProperty* child = node->GetChild(name);
        if (!child)
            return;
        PicturePtr read(new OrvelGDI::CLtBitmap);
        if (read->SetProperties(child) && !read->IsEmpty())
            p = read;
    }
    void Gradient(const wchar_t* name, EffectGradient& g) override
    {
        IClassProperty* child = node->GetChild(name);
        if (!child)
            return;
        Read inner(child);
        inner.ReadDouble(L"Angle", g.angle);
        const auto stops = child->GetChildren(L"Stop");
        g.stops.clear();
        for (size_t i = 0; i < stops.size() && i < size_t(kMaxStops); ++i) {
            Read r(stops[i]);
            EffectGradient::Stop s{0, 0, 255};
            r.ReadDouble(L"Position", s.position);
            r.Colour(L"Colour", s.colour);
            r.Integer(L"Alpha", s.alpha);
            g.stops.push_back(s);
        }
        g.Normalise();
    }

    void ReadDouble(const wchar_t* name, double& v)
    {
        CVariant value;
        if (node->GetAttribute(name, value))
            v = value.ToDouble();
    }
};

} // namespace

void CLayerEffect::ScaleBy(double factor)
{
    Scale s(factor);
    Fields(s);
}

void CLayerEffect::ScaleBy(const O2DLtScale& scale)
{
    const double factor = scale.GetMeanScale();
    if (factor > 0 && std::isfinite(factor))
        ScaleBy(factor);
}

bool CLayerEffect::IsEqual(const CLayerEffect& other) const
{
    if (m_kind != other.m_kind || m_enabled != other.m_enabled)
        return false;
    Collect a, b;
    const_cast<CLayerEffect*>(this)->Fields(a);
    const_cast<CLayerEffect&>(other).Fields(b);
    return a.values == b.values;
}

void CLayerEffect::Serialize(CArchive& ar)
{
    int schema = 1;
    OCFF::SerializeSchema(ar, schema);
    OCFF::SerializeAsBool(ar, m_enabled);
    Archive a(ar);
    Fields(a);
}

void CLayerEffect::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Enabled", CVariant(m_enabled));
    Write w(node);
    const_cast<CLayerEffect*>(this)->Fields(w);
}

void CLayerEffect::SetProperties(IClassProperty* node)
{
    if (node->HasAttribute(L"Enabled"))
        m_enabled = node->GetAttributeInt(L"Enabled") != 0;
    Read r(node);
    Fields(r);
}

std::unique_ptr<CLayerEffect> CLayerEffect::Create(int kind)
{
    using namespace LayerEffect;
    switch (kind) {
    case kDropShadow:
    case kInnerShadow: return std::make_unique<CShadowEffect>(kind);
    case kOuterGlow:
    case kInnerGlow: return std::make_unique<CGlowEffect>(kind);
    case kBevelEmboss: return std::make_unique<CBevelEmbossEffect>();
    case kThreeD: return std::make_unique<CThreeDEffect>();
    case kColourFill: return std::make_unique<CColourFillEffect>();
    case kFeather: return std::make_unique<CFeatherEffect>();
    case kOutline: return std::make_unique<COutlineEffect>();
    case kReflection: return std::make_unique<CReflectionEffect>();
    case kBlur: return std::make_unique<CBlurEffect>();
    default: return nullptr;
    }
}

const wchar_t* LayerEffect::KindName(int kind)
{
    static const wchar_t* const names[kCount] = {L"DropShadow", L"InnerShadow", L"OuterGlow", L"InnerGlow",
                                                 L"BevelEmboss", L"ThreeD", L"ColourFill", L"Feather",
                                                 L"Outline", L"Reflection", L"Blur"};
    return kind >= 0 && kind < kCount ? names[kind] : L"";
}
