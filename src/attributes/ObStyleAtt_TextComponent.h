#pragma once
// One switchable property of an object style's text formatting (font face,
// height, bold, first indent, leading ...): its id, whether the style editor
// lists it under "Advanced", and how it copies its value from the values its
// attribute stores into a text change.
#include "attributes/ObStyleAtt_Component.h"

namespace Story {
class CAttsDelta;
}

class ObStyleAtt_TextComponent : public ObStyleAtt_Component {
    VT_DECLARE_SERIAL(ObStyleAtt_TextComponent)

public:
    static constexpr int kTextComponentSchema = 1;

    explicit ObStyleAtt_TextComponent(uint32_t id = 0, ObStyleAtt* parent = nullptr, bool advanced = true)
        : ObStyleAtt_Component(id, parent), m_advanced(advanced)
    {
    }
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_TextComponent>(*this); }

    bool IsAdvanced() const { return m_advanced; }
    void SetAdvanced(bool on) { m_advanced = on; }
    virtual bool IsGlyphComponent() const { return false; }
    virtual bool IsParaComponent() const { return false; }
    // The id and the "Advanced" mark.
    void CopyComponentFrom(const ObStyleAtt_Component* other) override;
    bool IsSameAs(const ObStyleAtt* other) const override;
    // Copies this property from the parent's stored values into the change;
    // nothing for a property the text engine does not have.
    virtual void ApplyToDelta(Story::CAttsDelta& delta) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    bool m_advanced = true;
};

class ObStyleAtt_TextComponent_GlyphAtts : public ObStyleAtt_TextComponent {
    VT_DECLARE_SERIAL(ObStyleAtt_TextComponent_GlyphAtts)

public:
    using ObStyleAtt_TextComponent::ObStyleAtt_TextComponent;
    std::unique_ptr<ObStyleAtt> Clone() const override
    {
        return std::make_unique<ObStyleAtt_TextComponent_GlyphAtts>(*this);
    }
    bool IsGlyphComponent() const override { return true; }
    void ApplyToDelta(Story::CAttsDelta& delta) const override;
    void Serialize(CArchive& ar) override;
};

class ObStyleAtt_TextComponent_ParaAtts : public ObStyleAtt_TextComponent {
    VT_DECLARE_SERIAL(ObStyleAtt_TextComponent_ParaAtts)

public:
    using ObStyleAtt_TextComponent::ObStyleAtt_TextComponent;
    std::unique_ptr<ObStyleAtt> Clone() const override
    {
        return std::make_unique<ObStyleAtt_TextComponent_ParaAtts>(*this);
    }
    bool IsParaComponent() const override { return true; }
    void ApplyToDelta(Story::CAttsDelta& delta) const override;
    void Serialize(CArchive& ar) override;
};
