#pragma once
// Red-eye removal: a list of areas of a picture, in the bitmap's pixels. A
// rectangle area corrects every red pixel inside it; a point area corrects
// the red patch that touches the point, grown outwards from it, so a click
// on the pupil is enough.

#include <cstdint>
#include <vector>

#include "platform/geometry/CRect.h"
#include "platform/raster/CFilterParams.h"

class CRedEyeParams : public CFilterParams {
    VT_DECLARE_SERIAL(CRedEyeParams)

public:
    struct Area {
        bool isPoint = false;
        CRect rect; // for a point, the empty rectangle at the point
        bool operator==(const Area&) const = default;
    };
    // More areas than any picture carries; a stored count beyond it is damage.
    static constexpr uint32_t kMaxAreas = 4096;

    CRedEyeParams() = default;

    void AddPoint(CPoint point);
    void AddRect(const CRect& rect);
    const std::vector<Area>& GetAreas() const { return m_areas; }

    int GetType() const override { return kRedEye; }
    std::unique_ptr<CFilterParams> Clone() const override { return std::make_unique<CRedEyeParams>(*this); }
    // The areas are places in the bitmap, not a colour mapping.
    bool CanApplyAtDrawTime() const override { return false; }
    bool IsIdentity() const override { return m_areas.empty(); }
    bool Apply(Kernel::CBaseBitmap& bitmap) const override;
    void Serialize(CArchive& ar) override;

    // Whether a straight colour counts as red eye, and its corrected colour.
    static bool IsRedEye(uint8_t r, uint8_t g, uint8_t b);
    static uint8_t CorrectedRed(uint8_t g, uint8_t b) { return uint8_t((g + b) / 2); }

private:
    std::vector<Area> m_areas;
};
