#pragma once
// Several adjustments applied in order.

#include <memory>
#include <vector>

#include "platform/raster/CFilterParams.h"

class CCompositeFilterParams : public CFilterParams {
    VT_DECLARE_SERIAL(CCompositeFilterParams)

public:
    // More adjustments than any picture carries; a stored count beyond it is damage.
    static constexpr uint64_t kMaxParams = 256;

    CCompositeFilterParams() = default;
    CCompositeFilterParams(const CCompositeFilterParams& other);
    CCompositeFilterParams& operator=(const CCompositeFilterParams& other);

    // Adds a copy.
    void AddParams(const CFilterParams& params);
    int GetCount() const { return int(m_params.size()); }
    const CFilterParams* GetAt(int index) const;
    // The first adjustment of a type, or null.
    const CFilterParams* FindFilterParams(int type) const;

    int GetType() const override { return kComposite; }
    std::unique_ptr<CFilterParams> Clone() const override { return std::make_unique<CCompositeFilterParams>(*this); }
    bool CanApplyAtDrawTime() const override;
    bool IsIdentity() const override;
    bool Apply(Kernel::CBaseBitmap& bitmap) const override;
    void Serialize(CArchive& ar) override;

private:
    std::vector<std::unique_ptr<CFilterParams>> m_params;
};
