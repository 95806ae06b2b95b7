#pragma once
// The polygon fill mode of an object style (attribute id 8): 1 alternate,
// 2 winding.

#include "attributes/ObStyleAtt.h"

class ObStyleAtt_PolyFillMode : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_PolyFillMode)

public:
    static constexpr uint32_t kId = 8;
    enum Mode : int32_t { kAlternate = 1, kWinding = 2 };
    // Version 2 of the record holds the mode, which version 1 lost.
    static constexpr int kSchema = 2;

    explicit ObStyleAtt_PolyFillMode(int32_t mode = kAlternate) : ObStyleAtt(kId), m_mode(mode) {}
    ObStyleAtt_PolyFillMode(const ObStyleAtt_PolyFillMode& other)
        : IPropHandler(), ObStyleAtt(other), m_mode(other.m_mode)
    {
    }

    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_PolyFillMode>(*this); }
    // Same class, id and mode.
    bool IsSameAs(const ObStyleAtt* other) const override;
    // Switches between the two modes (anything but winding becomes winding).
    bool Edit(ObStyle& style) override;

    int32_t GetMode() const { return m_mode; }
    void SetMode(int32_t mode) { m_mode = mode; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_PolyFillMode"; }

private:
    int32_t m_mode = kAlternate;
};
