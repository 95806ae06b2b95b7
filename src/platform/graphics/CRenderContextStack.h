#pragma once
// The pushed state of a render context: world transforms, pens, brushes,
// clips (with feather), colour mappers, transparencies, recolours and shades.
// Every push is undone by its pop; pops must come in the reverse order of
// their pushes for clips and transparencies, which nest on the device.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CSurfaceBrush.h"
#include "platform/graphics/CSurfacePen.h"

#include <cairo.h>

#include <memory>
#include <vector>

class CFilterParams;
class O2DLtBase;
class O2DPolyCurve;

namespace OrvelGDI {

class CColour;
class CColourAttributes;
class ClipParameters;
class CColourMapper;
class CDrawMode;
class CLineStyle;
class CTransparencyAttributes;
class CWarpMesh;

// How what is drawn meets what is already on the device. Xor is the
// channel-wise exclusion, which is exactly a bitwise XOR on full-on and
// full-off channels (white inverts, black keeps): the raster-op meaning, not
// the alpha-compositing one that would erase opaque pixels.
enum class BlendMode { Normal, Multiply, Lighten, Difference, Xor };

class CRenderContextStack {
public:
    CRenderContextStack(const CRenderContextStack&) = delete;
    CRenderContextStack& operator=(const CRenderContextStack&) = delete;
    virtual ~CRenderContextStack();

    // The transform from document units to device pixels, under all world transforms.
    void SetViewTransform(const O2DLtBase& view);
    // Applies `t` to everything drawn until the matching pop, inside the transforms already pushed.
    void PushWorldTransform(const O2DLtBase& t);
    void PopWorldTransform();
    // The complete transform from document units to device pixels.
    cairo_matrix_t GetTotalTransform() const { return m_matrix.back(); }
    // The length in document units of one device pixel under the current transform.
    double OneLogicalPixel() const;
    // Document units to device pixels and back, under the current transform
    // (a rectangle becomes the box of its mapped corners).
    void LPtoDP(O2DDblPoint& p) const;
    void DPtoLP(O2DDblPoint& p) const;
    void LPtoDP(O2DDblRect& r) const;
    // Moves a point to the centre of the device pixel it falls in, so that thin
    // lines drawn through it stay sharp.
    void DeviceAlign(O2DDblPoint& p) const;

    void PushPen(const CGDIPen& pen);
    void PopPen();
    void PushBrush(const CGDIBrush& brush);
    void PopBrush();
    // The pen and brush of device-surface drawing (SurfacePolyPolyline).
    void PushSurfacePen(const CSurfacePen& pen);
    void PopSurfacePen();
    void PushSurfaceBrush(const CSurfaceBrush& brush);
    void PopSurfaceBrush();
    const CSurfacePen* CurrentSurfacePen() const { return m_surfacePens.empty() ? nullptr : &m_surfacePens.back(); }
    const CSurfaceBrush* CurrentSurfaceBrush() const
    {
        return m_surfaceBrushes.empty() ? nullptr : &m_surfaceBrushes.back();
    }
    // Null when none is pushed (nothing is stroked or filled).
    const CGDIPen* CurrentPen() const { return m_pens.empty() ? nullptr : &m_pens.back(); }
    const CGDIBrush* CurrentBrush() const { return m_brushes.empty() ? nullptr : &m_brushes.back(); }

    // Limits drawing to the inside of the closed polygons until the pop; a
    // feather (document units) softens the edge over that width.
    void PushClipArea(const O2DDblPoint* points, const size_t* counts, size_t polygons, double feather = 0);
    void PushClipRect(double left, double top, double right, double bottom, double feather = 0);
    // The inside of the curve's sub-curves (open ones taken as closed).
    void PushClipArea(const O2DPolyCurve& curve, double feather = 0);
    // The same with a line style as well: the clip takes in the stroke of
    // that style along the curve (see ClipParameters). Popped by PopClipArea.
    void PushClipCurveArea(const O2DPolyCurve& curve, const ClipParameters& parameters);
    void PopClipArea();

    // Colours drawn until the pop go through the mapper (the innermost one counts).
    void PushColourMapper(const CColourMapper& mapper);
    void PopColourMapper();
    // Everything drawn until the pop is composed with this transparency.
    void PushTransparency(const CFill& transparency);
    void PopTransparency();
    // Everything drawn until the pop takes this one colour.
    void PushReColour(const CColour& colour);
    void PopReColour();
    // Older spelling, kept while callers move over.
    void PushRecolour(const CColour& colour) { PushReColour(colour); }
    void PopRecolour() { PopReColour(); }
    // Pictures drawn until the pop lose the colour or palette entry the
    // attributes name (the innermost attributes count).
    void PushTransparencyAttributes(const CTransparencyAttributes& attributes);
    void PopTransparencyAttributes();
    const CTransparencyAttributes* CurrentTransparencyAttributes() const
    {
        return m_tranAttributes.empty() ? nullptr : m_tranAttributes.back().get();
    }
    // Pictures drawn until the pop are adjusted (brightness, levels, ...);
    // adjustments that cannot apply while drawing are ignored.
    void PushImageAdjustments(const CFilterParams& adjustments);
    void PopImageAdjustments();
    // Legacy brightness and contrast (-255..255) as the same kind of
    // adjustment (each scaled to -100..100); undone by PopColourAttributes.
    void PushColourAttributes(const CColourAttributes& attributes);
    void PopColourAttributes() { PopImageAdjustments(); }
    // The innermost adjustments, or null.
    const CFilterParams* CurrentImageAdjustments() const
    {
        return m_adjustments.empty() ? nullptr : m_adjustments.back().get();
    }
    // Everything drawn until the pop (shapes, text, pictures, clips) is bent
    // through the mesh, whose source box is in the coordinates current at the
    // push. A null or empty mesh stops an outer mesh from warping until the pop.
    void PushMesh(const CWarpMesh* mesh);
    void PopMesh();
    // The mesh that warps what is drawn now; null when none does.
    const CWarpMesh* GetTopMesh() const;
    // Fills drawn until the pop are shaded by this amount on top of their own shade.
    void PushShade(short shade);
    void PopShade();
    short CurrentShade() const { return m_shades.empty() ? 0 : m_shades.back(); }

    // The record answers the draw mode until the pop. The stack keeps a
    // reference: the record must outlive its push, and what the drawing sets
    // in it stays there for the pusher to read.
    void PushDrawMode(CDrawMode& mode);
    void PopDrawMode();
    // The innermost record, or null when none is pushed.
    CDrawMode* CurrentDrawMode() const { return m_drawModes.empty() ? nullptr : m_drawModes.back(); }

    // Shapes, text and pictures drawn until the pop blend with the device in this mode.
    void PushBlendMode(BlendMode mode);
    void PopBlendMode();
    BlendMode CurrentBlendMode() const { return m_blendModes.empty() ? BlendMode::Normal : m_blendModes.back(); }

    // How deep the pushes are; a caller can check that a drawing left none behind.
    size_t GetPushDepth() const;

protected:
    // `cr` is owned by the stack from now on.
    explicit CRenderContextStack(cairo_t* cr, int deviceWidth, int deviceHeight);
    const CColourMapper* CurrentMapper() const { return m_mappers.empty() ? nullptr : m_mappers.back().get(); }
    const CColour* CurrentRecolour() const { return m_recolours.empty() ? nullptr : m_recolours.back().get(); }
    // Paint options for the current mapper, recolour and shade.
    CPaintOptions CurrentPaint(const O2DDblRect& area) const;
    cairo_t* Cairo() const { return m_cr; }
    // A flat mesh maps everything to itself: drawing under it takes the plain paths.
    bool IsWarping() const { return !m_meshes.empty() && m_meshes.back().warps; }
    // A device point through the current mesh (unchanged when none warps).
    O2DDblPoint WarpDevicePoint(O2DDblPoint p) const;
    // Replaces the current path by its warped form, in device space; nothing when no mesh warps.
    void WarpCurrentPath();
    int DeviceWidth() const { return m_deviceWidth; }
    int DeviceHeight() const { return m_deviceHeight; }

private:
    // A clip that cairo cannot hold as a path (soft, or widened by a
    // stroke) draws into a group that a mask of its shape takes at the pop.
    enum class Layer { Clip, MaskClip, Transparency };
    struct DeviceLayer {
        Layer kind;
        cairo_matrix_t matrix;                 // the transform when pushed
        std::unique_ptr<CFill> transparency;   // for Transparency
        cairo_path_t* path = nullptr;          // for MaskClip, in device space
        double feather = 0;                    // device pixels
        double strokeWidth = 0;                // device pixels, the stroke taken into a MaskClip
        cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
        double miterLimit = 10;
        cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
        int maskLeft = 0, maskTop = 0, maskRight = 0, maskBottom = 0; // device pixels the mask covers
    };
    void PushDeviceLayer(DeviceLayer layer);
    DeviceLayer PopDeviceLayer(Layer kind);
    void ApplyMatrix();
    void ClipPath(double feather, const ClipParameters* parameters = nullptr);
    // Replaces the current path (taken as closed) by its union with the
    // style's stroke along it, to be read even-odd; false, path unchanged,
    // when the polygons cannot be united.
    bool WidenPathByLine(const CLineStyle& style);

    cairo_t* m_cr;
    int m_deviceWidth;
    int m_deviceHeight;
    std::vector<cairo_matrix_t> m_matrix; // [0] is the view transform
    std::vector<CGDIPen> m_pens;
    std::vector<CGDIBrush> m_brushes;
    std::vector<CSurfacePen> m_surfacePens;
    std::vector<CSurfaceBrush> m_surfaceBrushes;
    std::vector<std::unique_ptr<CColourMapper>> m_mappers;
    std::vector<std::unique_ptr<CColour>> m_recolours;
    std::vector<short> m_shades;
    std::vector<CDrawMode*> m_drawModes;
    std::vector<BlendMode> m_blendModes;
    std::vector<std::unique_ptr<CTransparencyAttributes>> m_tranAttributes;
    std::vector<std::unique_ptr<CFilterParams>> m_adjustments; // null entries adjust nothing
    struct MeshEntry {
        std::unique_ptr<CWarpMesh> mesh; // null: not warping
        cairo_matrix_t matrix;           // the transform when pushed
        cairo_matrix_t inverse;
        bool warps = false;
    };
    std::vector<MeshEntry> m_meshes;
    std::vector<DeviceLayer> m_layers;
};

} // namespace OrvelGDI
