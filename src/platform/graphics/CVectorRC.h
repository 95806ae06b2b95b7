#pragma once
// A render context that paints nothing and records what is drawn: every
// filled or stroked shape, glyph run (as its outlines) and picture (as the
// rectangle it covers) becomes a poly-curve in device units, which are
// document units while the view transform is the identity (the default).
// Pushed world transforms, meshes and clips shape what is recorded as they
// shape what is painted elsewhere; clips themselves are not recorded.

#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CRenderContext.h"

#include <memory>
#include <vector>

namespace OrvelGDI {

class CVectorRC : public CRenderContext {
public:
    struct Record {
        O2DPolyCurve curve;
        std::unique_ptr<CGDIBrush> brush; // null when not filled
        std::unique_ptr<CGDIPen> pen;     // null when not stroked
    };

    CVectorRC();

    const std::vector<Record>& GetRecords() const { return m_records; }
    // Every recorded curve, in drawing order, as one poly-curve.
    O2DPolyCurve GetCurves() const;
    void Clear() { m_records.clear(); }

protected:
    bool RecordsPaths() const override { return true; }
    void RecordPath(const CGDIBrush* brush, const CGDIPen* pen) override;

private:
    std::vector<Record> m_records;
};

} // namespace OrvelGDI
