#pragma once
// One sub-property of a compound style attribute (line style, 3-D, filter
// effects): its own id, which the style's flags switch on and off, and the
// attribute that owns it. The owner sets the parent; a component never owns it.

#include "attributes/ObStyleAtt.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"

#include <vector>

class ObStyleAtt_Component : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_Component)

public:
    static constexpr int kComponentSchema = 1;

    explicit ObStyleAtt_Component(uint32_t id = 0, ObStyleAtt* parent = nullptr) : ObStyleAtt(id), m_parent(parent) {}
    // The id only: a copy belongs to no attribute until its owner says so.
    ObStyleAtt_Component(const ObStyleAtt_Component& other) : IPropHandler(), ObStyleAtt(other) {}

    ObStyleAtt* GetParent() const { return m_parent; }
    void SetParent(ObStyleAtt* parent) { m_parent = parent; }

    using ObStyleAtt::CopyFrom;
    virtual ObStyleAtt_Component& CopyFrom(const ObStyleAtt_Component& other)
    {
        ObStyleAtt::CopyFrom(other);
        return *this;
    }
    // Takes over what the other component holds (its id); nothing for null.
    virtual void CopyComponentFrom(const ObStyleAtt_Component* other)
    {
        if (other)
            SetId(other->GetId());
    }
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Component>(*this); }
    // The base comparison, and both with a parent or both without.
    bool IsSameAs(const ObStyleAtt* other) const override;
    // Components are edited through their attribute.
    bool Edit(ObStyle& style) override { return m_parent && m_parent->Edit(style); }

    // The record holds the parent as a reference to the attribute written
    // before it; the property form leaves it to the owner.
    void Serialize(CArchive& ar) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_Component"; }

private:
    ObStyleAtt* m_parent = nullptr;
};

// The component list of an attribute's record: a count, then each component
// as an object of its class. Reading answers the components read (more than
// `maxCount` is a damaged record), each given `owner` as its parent.
template <class Component>
std::vector<std::unique_ptr<Component>> SerializeComponentList(CArchive& ar,
                                                             const std::vector<std::unique_ptr<Component>>& list,
                                                             ObStyleAtt* owner, uint32_t maxCount)
{
    std::vector<std::unique_ptr<Component>> read;
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(list.size());
        for (const auto& c : list)
            ar.WriteObject(c.get());
        return read;
    }
    uint32_t count = 0;
    ar >> count;
    if (count > maxCount)
        ar.ThrowArchive(CArchiveException::genericException);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<Component> c(static_cast<Component*>(ar.ReadNewObject(Component::GetThisClass())));
        if (!c)
            continue;
        c->SetParent(owner);
        read.push_back(std::move(c));
    }
    return read;
}
