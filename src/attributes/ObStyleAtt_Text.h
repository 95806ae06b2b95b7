#pragma once
// The text formatting an object style applies: a full set of the text
// engine's values and one component per property the style can switch on.
// Applying the style copies only the switched-on properties into a text
// change. The character (id 101) and paragraph (id 200) kinds hold the
// values; this base holds the components.
#include "attributes/ObStyleAtt.h"
#include "attributes/ObStyleAtt_TextComponent.h"
#include "platform/story/CAttsDelta.h"

#include <memory>
#include <vector>

class ObStyle;

class ObStyleAtt_Text : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_Text)

public:
    static constexpr uint32_t kBaseId = 100;
    static constexpr int kSchema = 2;
    // A stored list of more components than this is damaged.
    static constexpr uint32_t kMaxStoredComponents = 64;

    explicit ObStyleAtt_Text(uint32_t id = kBaseId) : ObStyleAtt(id) {}
    ObStyleAtt_Text(const ObStyleAtt_Text& other);
    ~ObStyleAtt_Text() override;

    using ObStyleAtt::CopyFrom;
    // The id; the own components (built when missing) take over the other's
    // of the same id when this list is at least as long.
    virtual ObStyleAtt_Text& CopyFrom(const ObStyleAtt_Text& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Text>(*this); }
    // Same class and id, and the same components in the same order.
    bool IsSameAs(const ObStyleAtt* other) const override;

    // Appends the kind's components that are missing, in display order.
    virtual void BuildComponents() {}
    // Whether the style switches on any property of this kind.
    virtual bool HasIncludedComponent(const ObStyle&) const { return false; }
    // The stored values; none in this base.
    const Story::CAttsDelta* GetStoredValues() const { return m_values.get(); }
    Story::CAttsDelta* GetStoredValues() { return m_values.get(); }
    // The change the style makes to text: the switched-on properties, in
    // component order; none from this base.
    std::unique_ptr<Story::CAttsDelta> MakeTextDelta(const ObStyle& style) const;

    const std::vector<std::unique_ptr<ObStyleAtt_TextComponent>>& GetComponents() const { return m_components; }
    ObStyleAtt_TextComponent* FindComponent(uint32_t id) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

protected:
    // For the kinds: their empty set of values and the key it is stored under.
    ObStyleAtt_Text(uint32_t id, std::unique_ptr<Story::CAttsDelta> values, const wchar_t* valuesKey);
    void AddComponent(std::unique_ptr<ObStyleAtt_TextComponent> component);
    // The kinds' record: their schema, this record, a flag (always set) and
    // the values.
    void SerializeWithValues(CArchive& ar);

private:
    std::vector<std::unique_ptr<ObStyleAtt_TextComponent>> m_components;
    std::unique_ptr<Story::CAttsDelta> m_values;
    const wchar_t* m_valuesKey = nullptr;
};
