#pragma once
// The layer effects of an object style (attribute id 400): shadows, glows,
// bevel, 3-D, colour fill, feather, outline, reflection and blur, with one
// component per effect and per effect property (ids 401 to 829) so that a
// style can switch on whole effects or single properties.
#include "attributes/ObStyleAtt_Component.h"
#include "attributes/ObStyleAtt_Object.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

class CLayerEffects;
class ObStyle;

class ObStyleAtt_FilterEffectComponent : public ObStyleAtt_Component {
    VT_DECLARE_SERIAL(ObStyleAtt_FilterEffectComponent)

public:
    explicit ObStyleAtt_FilterEffectComponent(uint32_t id = 400, ObStyleAtt* parent = nullptr)
        : ObStyleAtt_Component(id, parent)
    {
    }
    std::unique_ptr<ObStyleAtt> Clone() const override
    {
        return std::make_unique<ObStyleAtt_FilterEffectComponent>(*this);
    }
    // An effect's header row always; a property while its effect is on.
    bool IsEnabled() const override;
    void Serialize(CArchive& ar) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_FilterEffectComponent"; }
};

class ObStyleAtt_FilterEffect : public ObStyleAtt_Object {
    VT_DECLARE_SERIAL(ObStyleAtt_FilterEffect)

public:
    static constexpr uint32_t kId = 400;
    static constexpr int kSchema = 2;

    // Holds a copy of the effects (none for null); no components yet.
    explicit ObStyleAtt_FilterEffect(const CLayerEffects* effects = nullptr);
    ObStyleAtt_FilterEffect(const ObStyleAtt_FilterEffect& other);
    ~ObStyleAtt_FilterEffect() override;

    using ObStyleAtt_Object::CopyFrom;
    // The id, a copy of the effects and the scalable source; the own
    // components (built when there are none) take over the other's of the same id.
    virtual ObStyleAtt_FilterEffect& CopyFrom(const ObStyleAtt_FilterEffect& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_FilterEffect>(*this); }
    // Same class and id, scalable source, component count and effects, and
    // every one of the other's components found here.
    bool IsSameAs(const ObStyleAtt* other) const override;
    void AppendName(std::wstring& text) const override { text += L"FilterEffects"; }

    // The components in display order (when there are none yet).
    virtual void BuildComponents();
    void SetScalableSource(const CRect& source);
    const CRect& GetScalableSource() const { return m_scalableSource; }
    const CLayerEffects* GetEffects() const { return m_effects.get(); }
    void SetEffects(const CLayerEffects* effects);
    const std::vector<std::unique_ptr<ObStyleAtt_FilterEffectComponent>>& GetComponents() const { return m_components; }
    ObStyleAtt_FilterEffectComponent* FindComponent(uint32_t id) const;

    // The effect (index of the effect set) that a component id belongs to, -1 for none.
    static int EffectOfComponent(uint32_t id);
    // The component's effect is held and switched on.
    bool IsComponentEffectEnabled(uint32_t id) const;
    // Every id of each held effect switched on in the style's flags when the
    // effect is on, off when it is not.
    void SyncStyleFlags(ObStyle& style) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_FilterEffect"; }

private:
    std::unique_ptr<CLayerEffects> m_effects;
    CRect m_scalableSource;
    std::vector<std::unique_ptr<ObStyleAtt_FilterEffectComponent>> m_components;
};
