#pragma once
// The document's layout grid: lines, dots or crosses over the pages, used
// for snapping. A new grid starts from the application's grid settings; the
// document stores its grid as "SnapGrid".
#include "platform/classlib/CObject.h"
#include "platform/geometry/CPoint.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>

class CSnapGrid : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CSnapGrid)

public:
    enum Style : int32_t { kLines = 0, kDots = 1, kCrosses = 2 };
    static constexpr int kSchema = 4;

    CSnapGrid();
    CSnapGrid(const CSnapGrid& other) : IPropHandler(), CObject() { *this = other; }
    CSnapGrid& operator=(const CSnapGrid& other);
    bool operator==(const CSnapGrid& other) const;

    // The application's grid settings, as a new grid takes them.
    void ReadAppSettings();

    int32_t style = kDots;
    // Document units between lines (72000 an inch), at least 1.
    double spacing = 7500.0;
    // Every n-th line from the origin is a major line; at least 1.
    int32_t subdivisions = 1;
    bool visible = false;
    // Red in the low byte, then green, then blue.
    uint32_t colour = 0;
    CPoint origin;
    // Drawn behind the page objects.
    bool toBack = false;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "CSnapGrid"; }

private:
    // Spacing and subdivisions that would make endless lines.
    void Sanitize();
};
