#pragma once
// A dashed line: alternating dash and gap lengths, each in percent of the width.

#include "platform/graphics/CLineStyle.h"

namespace OrvelGDI {

class CLineStyleDashed : public CLineStyle {
    VT_DECLARE_SERIAL(CLineStyleDashed)
public:
    explicit CLineStyleDashed(double width = 750, std::vector<uint16_t> spacing = {100, 100});
    std::unique_ptr<CLineStyle> Clone() const override { return std::make_unique<CLineStyleDashed>(*this); }

    const std::vector<uint16_t>& GetSegmentSpacing() const { return m_spacing; }
    // Zero-length lists, or lists of zeros, draw as a continuous line.
    void SetSegmentSpacing(std::vector<uint16_t> spacing) { m_spacing = std::move(spacing); }
    std::vector<double> GetDashLengths() const override;

    bool IsEqual(const CLineStyle& other) const override;
    size_t GetHash() const override;
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::vector<uint16_t> m_spacing;
};

} // namespace OrvelGDI
