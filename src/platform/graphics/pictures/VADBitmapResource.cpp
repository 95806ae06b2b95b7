#include "platform/graphics/pictures/VADBitmapResource.h"

#include <cstring>
#include <locale>
#include <sstream>

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CVariant.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(VADBitmapResource, BitmapResource, VERSIONABLE_SCHEMA | 1)

namespace {

bool Fits(const std::array<int, 4>& e, int32_t width, int32_t height)
{
    for (int v : e)
        if (v < 0)
            return false;
    return int64_t(e[0]) + e[1] < width && int64_t(e[2]) + e[3] < height;
}

} // namespace

bool VADBitmapResource::operator==(const DocResource& other) const
{
    const auto* o = dynamic_cast<const VADBitmapResource*>(&other);
    return o && BitmapResource::operator==(other) && m_cut == o->m_cut && m_edges == o->m_edges;
}

bool VADBitmapResource::CreateFromBitmap(const Kernel::CBaseBitmap& bitmap, int left, int right, int top, int bottom)
{
    const std::array<int, 4> edges{left, right, top, bottom};
    if (bitmap.IsEmpty() || !Fits(edges, bitmap.GetWidth(), bitmap.GetHeight()))
        return false;
    if (!BitmapResource::CreateFromBitmap(bitmap))
        return false;
    m_edges = edges;
    m_cut = true;
    return true;
}

void VADBitmapResource::GetEdgeWidths(int& left, int& right, int& top, int& bottom) const
{
    left = m_edges[0];
    right = m_edges[1];
    top = m_edges[2];
    bottom = m_edges[3];
}

Kernel::CPtr<CLtBitmap> VADBitmapResource::GetBitmapTileAtIndex(int index)
{
    if (!m_cut || index < 0 || index > 8)
        return {};
    Kernel::CPtr<CLtBitmap> whole = GetOverallBitmap();
    if (!whole)
        return {};
    const int32_t w = whole->GetWidth(), h = whole->GetHeight();
    // A picture replaced by a smaller one may no longer hold the cut.
    if (!Fits(m_edges, w, h))
        return {};
    const int32_t xs[4] = {0, m_edges[0], w - m_edges[1], w};
    const int32_t ys[4] = {0, m_edges[2], h - m_edges[3], h};
    const int col = index % 3, row = index / 3;
    const int32_t tw = xs[col + 1] - xs[col], th = ys[row + 1] - ys[row];
    if (tw <= 0 || th <= 0)
        return {};
    CLtBitmap source(*whole);
    if (!source.SetColourDepth(32))
        return {};
    auto tile = Kernel::CPtr<CLtBitmap>(new CLtBitmap);
    if (!tile->Create(tw, th, 32))
        return {};
    tile->SetPremultipliedFlag(source.IsPremultiplied());
    for (int32_t y = 0; y < th; ++y)
        std::memcpy(tile->GetRow(y), source.GetRow(ys[row] + y) + size_t(xs[col]) * 4, size_t(tw) * 4);
    tile->SetContainerFormat(whole->GetContainerFormat());
    return tile;
}

void VADBitmapResource::Serialize(CArchive& ar)
{
    BitmapResource::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_cut;
        for (int v : m_edges)
            ar << static_cast<int32_t>(v);
        return;
    }
    bool cut = false;
    std::array<int32_t, 4> edges{};
    ar >> cut;
    for (int32_t& v : edges)
        ar >> v;
    for (int32_t v : edges)
        if (v < 0)
            ar.ThrowArchive(CArchiveException::genericException);
    m_cut = cut;
    std::copy(edges.begin(), edges.end(), m_edges.begin());
}

bool VADBitmapResource::GetProperties(IClassProperty* node) const
{
    if (m_cut) {
        std::wostringstream text;
        text.imbue(std::locale::classic());
        text << m_edges[0] << L' ' << m_edges[1] << L' ' << m_edges[2] << L' ' << m_edges[3];
        node->AddAttribute(L"EdgeWidths", CVariant(text.str()));
    }
    return BitmapResource::GetProperties(node);
}

bool VADBitmapResource::SetProperties(IClassProperty* node)
{
    m_cut = false;
    m_edges = {};
    if (node->HasAttribute(L"EdgeWidths")) {
        std::wistringstream text(node->GetAttributeStr(L"EdgeWidths"));
        text.imbue(std::locale::classic());
        std::array<int, 4> edges{};
        for (int& v : edges)
            if (!(text >> v) || v < 0)
                return false;
        m_edges = edges;
        m_cut = true;
    }
    return BitmapResource::SetProperties(node);
}

} // namespace OrvelGDI
