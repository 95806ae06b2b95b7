#pragma once
// Fill values of an object style: the object's fill (id 1), the object's
// transparency (2), the line's fill (3) and the line's transparency (4). A
// transparency is held as a fill too. The kinds differ only in their id.

#include "attributes/ObStyleAtt.h"

#include <memory>

namespace OrvelGDI {
class CFill;
}

class ObStyleAtt_Fill : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_Fill)

public:
    static constexpr int kSchema = 1;

    // Holds a copy of the fill (none for null).
    explicit ObStyleAtt_Fill(uint32_t id = 0, const OrvelGDI::CFill* fill = nullptr);
    ObStyleAtt_Fill(const ObStyleAtt_Fill& other);
    ~ObStyleAtt_Fill() override;

    using ObStyleAtt::CopyFrom;
    // The id and a copy of the other's fill.
    virtual ObStyleAtt_Fill& CopyFrom(const ObStyleAtt_Fill& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Fill>(*this); }
    // Same class and id, and both without a fill or with equal fills.
    bool IsSameAs(const ObStyleAtt* other) const override;

    const OrvelGDI::CFill* GetFill() const { return m_fill.get(); }
    // Takes the fill.
    void SetFill(std::unique_ptr<OrvelGDI::CFill> fill);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_Fill"; }

private:
    std::unique_ptr<OrvelGDI::CFill> m_fill;
};

class ObStyleAtt_BrushFill : public ObStyleAtt_Fill {
    VT_DECLARE_SERIAL(ObStyleAtt_BrushFill)

public:
    static constexpr uint32_t kId = 1;
    explicit ObStyleAtt_BrushFill(const OrvelGDI::CFill* fill = nullptr) : ObStyleAtt_Fill(kId, fill) {}
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_BrushFill>(*this); }
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_BrushFill"; }
};

class ObStyleAtt_BrushTransparency : public ObStyleAtt_Fill {
    VT_DECLARE_SERIAL(ObStyleAtt_BrushTransparency)

public:
    static constexpr uint32_t kId = 2;
    explicit ObStyleAtt_BrushTransparency(const OrvelGDI::CFill* fill = nullptr) : ObStyleAtt_Fill(kId, fill) {}
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_BrushTransparency>(*this); }
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_BrushTransparency"; }
};

class ObStyleAtt_LineFill : public ObStyleAtt_Fill {
    VT_DECLARE_SERIAL(ObStyleAtt_LineFill)

public:
    static constexpr uint32_t kId = 3;
    explicit ObStyleAtt_LineFill(const OrvelGDI::CFill* fill = nullptr) : ObStyleAtt_Fill(kId, fill) {}
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_LineFill>(*this); }
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_LineFill"; }
};

class ObStyleAtt_LineTransparency : public ObStyleAtt_Fill {
    VT_DECLARE_SERIAL(ObStyleAtt_LineTransparency)

public:
    static constexpr uint32_t kId = 4;
    explicit ObStyleAtt_LineTransparency(const OrvelGDI::CFill* fill = nullptr) : ObStyleAtt_Fill(kId, fill) {}
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_LineTransparency>(*this); }
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_LineTransparency"; }
};
