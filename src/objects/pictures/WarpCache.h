#pragma once
// A picture's copy bent through the mesh of the warp object above it, kept
// between draws. Warping a picture means resampling all its pixels; a page
// redraw should not pay that again while nothing changed. The copy is made
// at the resolution the device needs (up to the picture's own for large
// pictures) and is
// made again when the picture, its rectangle, its place under the warp, the
// mesh or its adjustments change, or when a finer copy is needed.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CRefCount.h"

#include <memory>

class CFilterParams;
class DrawObject;

namespace OrvelGDI {
class CRenderContext;
}

class WarpCache {
public:
    WarpCache() = default;
    WarpCache(const WarpCache&) = delete;
    WarpCache& operator=(const WarpCache&) = delete;
    virtual ~WarpCache();

    // The object whose picture is cached.
    virtual DrawObject* GetCacheObject() = 0;

    // The nearest warp object above the object, or null.
    static DrawObject* FindWarpObjectAncestor(const DrawObject* object);
    // The mesh of a warp object; null for other objects and a warp without one.
    static const OrvelGDI::CWarpMesh* MeshOf(const DrawObject* warp);
    // Every picture in the subtree (the root too) forgets its copy: the mesh above them changed.
    static void DropAllIn(DrawObject& root);
    // A warp object above bends the picture (its mesh is not flat).
    bool IsWarped();

    // Draws the picture over `rect` (the object's units) as the warp that the
    // context applies now bends it, from the cached copy while it still
    // serves. `adjustments` are applied before the warp (the copy is drawn
    // as it is). False, nothing drawn, when the context does not warp through
    // the object's own warp ancestor: the caller draws the picture itself.
    bool DrawWarped(OrvelGDI::CRenderContext& rc, const Kernel::CPtr<OrvelGDI::CLtBitmap>& bitmap, const CRect& rect,
                    const CFilterParams* adjustments);
    // Brings the copy up to date for the context; `force` makes it again
    // even when it still serves. False when no copy can be made.
    bool Update(OrvelGDI::CRenderContext& rc, const Kernel::CPtr<OrvelGDI::CLtBitmap>& bitmap, const CRect& rect,
                const CFilterParams* adjustments, bool force);
    // Forgets the copy (the object changed, or the mesh above it did).
    void Drop();

    bool HasWarpedBitmap() const { return bool(m_warped); }
    const Kernel::CPtr<OrvelGDI::CLtBitmap>& GetWarpedBitmap() const { return m_warped; }
    // The pixel size the copy was made for, and where it lies (object units).
    CSize GetCachedSize() const { return CSize(m_width, m_height); }
    const O2DDblRect& GetWarpedRect() const { return m_rect; }
    // The copy's rectangle rounded out to whole units; false while there is no copy.
    bool GetWarpedBounds(CRect& bounds) const;
    // How many copies were made since construction (each is a full resample).
    int GetBuildCount() const { return m_builds; }

private:
    // A new place of the copy changes the object's box.
    void SetWarpedRect(const O2DDblRect& rect);
    // The warp object's mesh as the context applies it, and the transform
    // from the object's units to the mesh's; false when the context does not
    // warp through the object's own warp ancestor.
    bool FindWarp(OrvelGDI::CRenderContext& rc, const OrvelGDI::CWarpMesh*& mesh, O2DLtGeneral& local);
    // Whether the copy was made from the same input under the same warp.
    bool Serves(const OrvelGDI::CLtBitmap* bitmap, const CRect& rect, const O2DLtGeneral& local,
                const OrvelGDI::CWarpMesh& mesh, const CFilterParams* adjustments, CSize needed) const;

    Kernel::CPtr<OrvelGDI::CLtBitmap> m_warped;
    int m_width = 0;
    int m_height = 0;
    O2DDblRect m_rect;
    // What the copy was made from.
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_source;
    CRect m_sourceRect;
    O2DLtGeneral m_local;
    // Made with the first copy: most pictures are never warped, and a mesh
    // costs several allocations.
    std::unique_ptr<OrvelGDI::CWarpMesh> m_mesh;
    const CFilterParams* m_adjustments = nullptr;
    int m_builds = 0;
};
