#pragma once
// The instant 3-D effect of an object style (attribute id 900): the 3-D
// settings and one component per setting (ids 902 to 1058), so that a style
// can apply only some of them.
#include "attributes/ObStyleAtt_Component.h"
#include "attributes/ObStyleAtt_Object.h"
#include "attributes/styles/ThreeDParameters.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

class ObStyle;

class ObStyleAtt_3DComponent : public ObStyleAtt_Component {
    VT_DECLARE_SERIAL(ObStyleAtt_3DComponent)

public:
    explicit ObStyleAtt_3DComponent(uint32_t id = 900, ObStyleAtt* parent = nullptr) : ObStyleAtt_Component(id, parent)
    {
    }
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_3DComponent>(*this); }
    // The settings are edited through the 3-D dialog, not row by row.
    bool Edit(ObStyle&) override { return false; }
    void Serialize(CArchive& ar) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_3DComponent"; }
};

class ObStyleAtt_ThreeD : public ObStyleAtt_Object {
    VT_DECLARE_SERIAL(ObStyleAtt_ThreeD)

public:
    static constexpr uint32_t kId = 900;
    static constexpr int kSchema = 2;
    // The ids a style may switch on for the 3-D effect.
    static constexpr uint32_t kFirstComponentId = 901;
    static constexpr uint32_t kLastComponentId = 1060;

    // Holds a copy of the settings (none for null); no components yet.
    explicit ObStyleAtt_ThreeD(const ThreeDParameters* parameters = nullptr);
    ObStyleAtt_ThreeD(const ObStyleAtt_ThreeD& other);
    ~ObStyleAtt_ThreeD() override;

    using ObStyleAtt_Object::CopyFrom;
    // The id, a copy of the settings and the scalable source; the own
    // components (built when there are none) take over the other's of the same id.
    virtual ObStyleAtt_ThreeD& CopyFrom(const ObStyleAtt_ThreeD& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_ThreeD>(*this); }
    // Same class and id, settings (or none in both), component count, and
    // every one of the other's components found here.
    bool IsSameAs(const ObStyleAtt* other) const override;
    void AppendName(std::wstring& text) const override { text += L"Instant3D"; }

    // Appends the components that are missing, in the order of the settings.
    virtual void BuildComponents();
    // Stores the bounds of the object the settings came from; builds the components.
    virtual void SetScalableSource(const CRect& source);
    const CRect& GetScalableSource() const { return m_scalableSource; }
    const ThreeDParameters* GetParameters() const { return m_parameters.get(); }
    const std::vector<std::unique_ptr<ObStyleAtt_3DComponent>>& GetComponents() const { return m_components; }
    ObStyleAtt_3DComponent* FindComponent(uint32_t id) const;
    // Whether applying the style makes a 3-D change: it switches on a 3-D
    // setting and there are settings.
    bool AppliesWith(const ObStyle& style) const;
    // Switches every component on in the style's flags (with settings only).
    void IncludeAllIn(ObStyle& style) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_ThreeD"; }

private:
    std::unique_ptr<ThreeDParameters> m_parameters;
    std::vector<std::unique_ptr<ObStyleAtt_3DComponent>> m_components;
    CRect m_scalableSource;
};
