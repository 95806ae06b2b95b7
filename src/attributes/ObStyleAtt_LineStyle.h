#pragma once
// The line style of an object style (attribute id 50). Each property of the
// line style is a component (ids 52 to 63) that the style's flags switch on
// and off; applying the style copies only the switched-on properties.

#include "attributes/ObStyleAtt.h"
#include "attributes/ObStyleAtt_Component.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

namespace OrvelGDI {
class CLineStyle;
}

class ObStyleAtt_LineStyleComponent : public ObStyleAtt_Component {
    VT_DECLARE_SERIAL(ObStyleAtt_LineStyleComponent)

public:
    explicit ObStyleAtt_LineStyleComponent(uint32_t id = 51, ObStyleAtt* parent = nullptr)
        : ObStyleAtt_Component(id, parent)
    {
    }
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_LineStyleComponent>(*this); }
    // Only while the parent holds a line style that draws.
    bool IsEnabled() const override;

    void Serialize(CArchive& ar) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_LineStyleComponent"; }
};

class ObStyleAtt_LineStyle : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_LineStyle)

public:
    static constexpr uint32_t kId = 50;
    static constexpr int kSchema = 1;

    // Holds a copy of the line style (none for null); no components yet.
    explicit ObStyleAtt_LineStyle(const OrvelGDI::CLineStyle* lineStyle = nullptr);
    ObStyleAtt_LineStyle(const ObStyleAtt_LineStyle& other);
    ~ObStyleAtt_LineStyle() override;

    using ObStyleAtt::CopyFrom;
    // The id, a copy of the line style and the scalable source; the own
    // components (built when missing) take over the other's of the same id.
    virtual ObStyleAtt_LineStyle& CopyFrom(const ObStyleAtt_LineStyle& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_LineStyle>(*this); }
    // Same class and id, scalable source, number of components, equal line
    // styles (or none in both), and each of the other's components found here.
    bool IsSameAs(const ObStyleAtt* other) const override;

    // Appends the components that are missing, in display order.
    virtual void BuildComponents();
    // The graphics library's property mask of the components the style has
    // switched on (with the pattern bit whenever any is on).
    virtual unsigned GetLineStyleMask(const ObStyle& style) const;
    // Switches the components on and off in the style's flags by the mask.
    virtual void SetFromLineStyleMask(ObStyle& style, unsigned mask) const;

    const OrvelGDI::CLineStyle* GetLineStyle() const { return m_lineStyle.get(); }
    void SetLineStyle(std::unique_ptr<OrvelGDI::CLineStyle> lineStyle);
    // The bounds of the object the line style came from, for scaling it to
    // another object; also builds the components.
    void SetScalableSource(const CRect& source);
    const CRect& GetScalableSource() const { return m_scalableSource; }
    const std::vector<std::unique_ptr<ObStyleAtt_LineStyleComponent>>& GetComponents() const { return m_components; }
    ObStyleAtt_LineStyleComponent* FindComponent(uint32_t id) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_LineStyle"; }

private:
    std::unique_ptr<OrvelGDI::CLineStyle> m_lineStyle;
    CRect m_scalableSource;
    std::vector<std::unique_ptr<ObStyleAtt_LineStyleComponent>> m_components;
};
