#include "objects/pictures/WarpCache.h"

#include "objects/DrawObject.h"
#include "objects/pictures/IWarpMeshOwner.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/raster/CFilterParams.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

namespace {
// Up to this many pixels a side, a copy may have more pixels than its picture.
constexpr int32_t kEnlargedSide = 2048;
} // namespace

WarpCache::~WarpCache() = default;

const CWarpMesh* WarpCache::MeshOf(const DrawObject* warp)
{
    const auto* owner = dynamic_cast<const IWarpMeshOwner*>(warp);
    return owner ? owner->GetWarpMesh() : nullptr;
}

void WarpCache::DropAllIn(DrawObject& root)
{
    if (auto* cache = dynamic_cast<WarpCache*>(&root))
        cache->Drop();
    for (Tree* c = root.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* child = DrawObject::AsDrawObject(c))
            DropAllIn(*child);
}

DrawObject* WarpCache::FindWarpObjectAncestor(const DrawObject* object)
{
    static const CRuntimeClass* const warpClass = CRuntimeClass::FromName("WarpObject");
    if (!warpClass)
        return nullptr;
    for (DrawObject* p = object ? object->GetDrawParent() : nullptr; p; p = p->GetDrawParent())
        if (p->IsKindOf(warpClass))
            return p;
    return nullptr;
}

bool WarpCache::IsWarped()
{
    const DrawObject* warp = FindWarpObjectAncestor(GetCacheObject());
    const CWarpMesh* mesh = MeshOf(warp);
    return mesh && !mesh->IsEmpty() && !mesh->IsIdentity();
}

void WarpCache::Drop()
{
    m_warped.reset();
    m_source.reset();
    m_width = m_height = 0;
    SetWarpedRect(O2DDblRect());
    m_adjustments = nullptr;
}

void WarpCache::SetWarpedRect(const O2DDblRect& rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    // The object's box follows where its bent copy lies.
    if (DrawObject* owner = GetCacheObject())
        owner->InvalidateBounds();
}

bool WarpCache::GetWarpedBounds(CRect& bounds) const
{
    if (!m_warped || !(m_rect.Width() > 0) || !(m_rect.bottom > m_rect.top))
        return false;
    bounds = CRect(static_cast<int32_t>(std::floor(m_rect.left)), static_cast<int32_t>(std::floor(m_rect.top)),
                   static_cast<int32_t>(std::ceil(m_rect.right)), static_cast<int32_t>(std::ceil(m_rect.bottom)));
    return true;
}

bool WarpCache::FindWarp(CRenderContext& rc, const CWarpMesh*& mesh, O2DLtGeneral& local)
{
    const DrawObject* owner = GetCacheObject();
    const DrawObject* warp = FindWarpObjectAncestor(owner);
    const CWarpMesh* own = MeshOf(warp);
    const CWarpMesh* top = rc.GetTopMesh();
    // Only the warp of the object's own ancestor, as its drawing pushed it:
    // a picture drawn on its own, or under another mesh, is left to the context.
    if (!own || !top || top->IsEmpty() || top->IsIdentity() || *top != *own)
        return false;
    local = O2DLtGeneral();
    for (const DrawObject* o = owner; o && o != warp; o = o->GetDrawParent())
        local.Combine(o->GetLocalTransform());
    if (!local.IsInvertible())
        return false;
    mesh = top;
    return true;
}

bool WarpCache::Serves(const CLtBitmap* bitmap, const CRect& rect, const O2DLtGeneral& local, const CWarpMesh& mesh,
                       const CFilterParams* adjustments, CSize needed) const
{
    return m_warped && m_source.get() == bitmap && m_sourceRect == rect && m_local == local && m_mesh && *m_mesh == mesh &&
           m_adjustments == adjustments && m_width >= needed.cx && m_height >= needed.cy;
}

bool WarpCache::Update(CRenderContext& rc, const Kernel::CPtr<CLtBitmap>& bitmap, const CRect& rect,
                       const CFilterParams* adjustments, bool force)
{
    const CWarpMesh* mesh = nullptr;
    O2DLtGeneral local;
    CRect source = rect;
    source.NormalizeRect();
    if (!bitmap || bitmap->IsEmpty() || source.IsRectEmpty() || !FindWarp(rc, mesh, local)) {
        Drop();
        return false;
    }
    // The pixels the device shows the rectangle with: a small picture
    // enlarged keeps sharp bent edges, a large one zoomed in stops at its own
    // pixels. A device without pixels (print, PDF) gets the picture's own.
    CSize needed(bitmap->GetWidth(), bitmap->GetHeight());
    if (rc.HasRasterDpi()) {
        CRect device = source;
        rc.GetRasterTransform().ApplyTo(device);
        device.NormalizeRect();
        needed.cx = std::clamp<int32_t>(device.Width(), 1, std::max(bitmap->GetWidth(), kEnlargedSide));
        needed.cy = std::clamp<int32_t>(device.Height(), 1, std::max(bitmap->GetHeight(), kEnlargedSide));
    }
    if (!force && Serves(bitmap.get(), rect, local, *mesh, adjustments, needed))
        return true;
    Drop();
    Kernel::CPtr<CLtBitmap> input = bitmap;
    if (adjustments) {
        // Adjusted before the warp, as drawing adjusts the picture before it bends it.
        input = Kernel::CPtr<CLtBitmap>(new CLtBitmap(*bitmap));
        if (!adjustments->Apply(*input))
            return false;
    }
    const O2DDblRect from(source.left, source.top, source.right, source.bottom);
    const O2DLtBase scale(double(needed.cx) / from.Width(), 0, 0, 0, double(needed.cy) / from.Height(), 0);
    O2DDblRect output;
    Kernel::CPtr<CLtBitmap> warped = mesh->ApplyTo(*input, from, output, scale, local, nullptr);
    if (!warped)
        return false;
    m_warped = warped;
    SetWarpedRect(output);
    m_width = needed.cx;
    m_height = needed.cy;
    m_source = bitmap;
    m_sourceRect = rect;
    m_local = local;
    if (m_mesh)
        *m_mesh = *mesh;
    else
        m_mesh = std::make_unique<CWarpMesh>(*mesh);
    m_adjustments = adjustments;
    ++m_builds;
    return true;
}

bool WarpCache::DrawWarped(CRenderContext& rc, const Kernel::CPtr<CLtBitmap>& bitmap, const CRect& rect,
                           const CFilterParams* adjustments)
{
    // Recording contexts (hit testing, outlines) take the warped rectangle from the context.
    if (!rc.IsDeviceDCAttached() || !Update(rc, bitmap, rect, adjustments, false))
        return false;
    // The copy is bent already: the context must not bend it again.
    rc.PushMesh(nullptr);
    rc.DrawBitmap(*m_warped, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    rc.PopMesh();
    return true;
}
