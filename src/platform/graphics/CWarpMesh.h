#pragma once
// A warp mesh over a source box: a mesh net (in the net's unit space) placed
// on a rectangle of document units. Points, polylines and pictures of the box
// map through it; outside the box the net's edge cells extend. An empty box
// warps nothing (a render context pushes such a mesh to stop warping).

#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DMesh_Net.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <algorithm>
#include <vector>

class O2DLtBase;

namespace OrvelGDI {

class CLtBitmap;

class CWarpMesh : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CWarpMesh)
public:
    CWarpMesh() = default;
    CWarpMesh(const CWarpMesh&) = default;
    CWarpMesh& operator=(const CWarpMesh&) = default;

    // An even grid of straight-edged cells over the source box (normalised
    // first when `normalise`). False, mesh unchanged, for fewer than one row
    // or column or more than 64.
    bool Create(int rows, int columns, const CRect& source, bool normalise = true);
    // Places the mesh on another box; the net keeps its shape.
    void SetSrcBBox(const CRect& source, bool normalise = true);
    const O2DDblRect& GetSrcBBox() const { return m_source; }
    bool IsEmpty() const { return m_source.Width() == 0 || m_source.Height() == 0; }

    // Shapes the net as a ready-made envelope (O2DEnvelopeStyle numbers); false for an unknown one.
    bool SetFromO2DEnvelopeStyle(int style);
    O2DMesh_Net& GetNet() { return m_net; }
    const O2DMesh_Net& GetNet() const { return m_net; }

    // Whether pictures under this mesh are warped as pictures (set by the program).
    bool IsBitmapWarp() const { return m_bitmapWarp; }
    void SetBitmapWarp(bool on) { m_bitmapWarp = on; }

    // True when the net maps every point to itself (an even straight grid,
    // its handles at the thirds of each edge): warping can be skipped.
    bool IsIdentity() const;

    // One point through the mesh; an empty mesh leaves it.
    O2DDblPoint ApplyTo(O2DDblPoint p) const;
    // A polyline through the mesh: a straight segment bends under the warp,
    // so segments are split until the result is within `precision` document
    // units of the warped segment (and into pieces no longer than a
    // sixteenth of the box). A closed polyline also warps its closing segment
    // (the result does not repeat the first point).
    std::vector<O2DDblPoint> ApplyTo(const std::vector<O2DDblPoint>& points, bool closed, double precision) const;
    // The picture, covering `source` (document units), warped: the answer
    // covers `output`, the box of the warped source rectangle, at the input's
    // pixels per unit (at most `maxSide` pixels a side). Null for an empty
    // input, an empty rectangle or an empty mesh.
    Kernel::CPtr<CLtBitmap> ApplyTo(const CLtBitmap& input, const O2DDblRect& source, O2DDblRect& output,
                                    int maxSide = 8192) const;
    // The form for a picture of an object inside the warped one: `source` is
    // in the object's own units, `local` carries them into the mesh's (the
    // object's local transform), and the answer is warped there and carried
    // back, covering `output` (answered in the object's units). Its pixels per unit are those
    // of `warp`, times those of `extra` when given (at most 8192 pixels a
    // side). Null as above, or when `local` cannot be inverted.
    Kernel::CPtr<CLtBitmap> ApplyTo(const CLtBitmap& input, const O2DDblRect& source, O2DDblRect& output,
                                    const O2DLtBase& warp, const O2DLtBase& local, const O2DLtBase* extra) const;

    bool operator==(const CWarpMesh& other) const
    {
        return m_source == other.m_source && m_bitmapWarp == other.m_bitmapWarp && m_net == other.m_net;
    }
    bool operator!=(const CWarpMesh& other) const { return !(*this == other); }

    // Record: schema, the source box, the bitmap-warp flag, then the net's own record.
    void Serialize(CArchive& ar) override;
    // Properties: "SrcBBox" (left top right bottom as text), "BitmapWarp", and the net under "Net".
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CWarpMesh"; }

    // Appends the warped pieces of segment a-b (their end points, b's last)
    // to `out`. `map` is the warp; a piece is split while its warped middle
    // is further than `tolerance` from the chord, or it is longer than
    // `maxLength` before the warp (curves of S shape keep their middle on the chord).
    template <class Map>
    static void AppendWarpedSegment(const Map& map, O2DDblPoint a, O2DDblPoint wa, O2DDblPoint b, O2DDblPoint wb,
                                    double tolerance, double maxLength, std::vector<O2DDblPoint>& out, int depth = 0)
    {
        const O2DDblPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const O2DDblPoint wm = map(mid);
        const double dx = wm.x - (wa.x + wb.x) / 2, dy = wm.y - (wa.y + wb.y) / 2;
        const double lx = b.x - a.x, ly = b.y - a.y;
        if (depth < 16 && (dx * dx + dy * dy > tolerance * tolerance || lx * lx + ly * ly > maxLength * maxLength)) {
            AppendWarpedSegment(map, a, wa, mid, wm, tolerance, maxLength, out, depth + 1);
            AppendWarpedSegment(map, mid, wm, b, wb, tolerance, maxLength, out, depth + 1);
            return;
        }
        out.push_back(wb);
    }

private:
    // Both picture forms: `sx`, `sy` are the answer's pixels per unit.
    Kernel::CPtr<CLtBitmap> WarpPicture(const CLtBitmap& input, const O2DDblRect& source, O2DDblRect& output, double sx,
                                        double sy, const O2DLtBase& local, int maxSide) const;

    O2DDblRect m_source;
    bool m_bitmapWarp = false;
    O2DMesh_Net m_net;
};

} // namespace OrvelGDI
