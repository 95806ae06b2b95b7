#include "platform/graphics/CVectorRC.h"

#include "platform/geometry/O2DCoord.h"

namespace OrvelGDI {

CVectorRC::CVectorRC()
    // Nothing reaches the surface: an unbounded recording surface is the cheapest device.
    : CRenderContext(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), 1, 1)
{
}

void CVectorRC::RecordPath(const CGDIBrush* brush, const CGDIPen* pen)
{
    cairo_t* cr = Cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_restore(cr);
    Record record;
    O2DCurve* curve = nullptr; // made at the first segment, so a lone move adds nothing
    CPoint start;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        const auto at = [d](int k) { return O2DRoundPoint(d[k].point.x, d[k].point.y); };
        if ((d->header.type == CAIRO_PATH_LINE_TO || d->header.type == CAIRO_PATH_CURVE_TO) && !curve) {
            curve = &record.curve.AddNew();
            curve->StartCurve(start);
        }
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            start = at(1);
            curve = nullptr;
            break;
        case CAIRO_PATH_LINE_TO:
            curve->AddLine(at(1));
            break;
        case CAIRO_PATH_CURVE_TO:
            curve->AddCubic(at(1), at(2), at(3));
            break;
        case CAIRO_PATH_CLOSE_PATH:
            if (curve)
                curve->AddClose();
            curve = nullptr; // what follows starts again at the same start
            break;
        }
    }
    cairo_path_destroy(path);
    if (record.curve.GetSize() == 0)
        return;
    if (brush)
        record.brush = std::make_unique<CGDIBrush>(*brush);
    if (pen)
        record.pen = std::make_unique<CGDIPen>(*pen);
    m_records.push_back(std::move(record));
}

O2DPolyCurve CVectorRC::GetCurves() const
{
    O2DPolyCurve all;
    for (const Record& r : m_records)
        all.AddCurves(r.curve);
    return all;
}

} // namespace OrvelGDI
