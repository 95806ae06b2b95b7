#pragma once
// The border value of an object style (attribute id 5).

#include "attributes/Border.h"
#include "attributes/ObStyleAtt.h"

#include <memory>

class ObStyleAtt_Border : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_Border)

public:
    static constexpr uint32_t kId = 5;

    ObStyleAtt_Border() : ObStyleAtt(kId) {}
    // Holds a copy of the border (none for null).
    explicit ObStyleAtt_Border(const Border* border);
    ObStyleAtt_Border(const ObStyleAtt_Border& other) : IPropHandler(), ObStyleAtt(other) { CopyFrom(other); }
    ~ObStyleAtt_Border() override;

    using ObStyleAtt::CopyFrom;
    // The id and a copy of the other's border.
    virtual ObStyleAtt_Border& CopyFrom(const ObStyleAtt_Border& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Border>(*this); }
    // Same class and id, and both without a border or with equal borders.
    bool IsSameAs(const ObStyleAtt* other) const override;

    const Border* GetBorder() const { return m_border.get(); }
    void SetBorder(const Border* border);
    // A border with pictures to draw.
    bool HasArtwork() const { return m_border && m_border->HasPictures(); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_Border"; }

private:
    std::unique_ptr<Border> m_border;
};
