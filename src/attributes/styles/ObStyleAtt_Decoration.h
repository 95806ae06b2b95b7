#pragma once
// The decoration of an object style (attribute id 7): border art cut into
// tiles, held as a decoration object of its own.
#include "attributes/ObStyleAtt.h"

#include <memory>

class DecorationObject;

class ObStyleAtt_Decoration : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_Decoration)

public:
    static constexpr uint32_t kId = 7;
    static constexpr int kSchema = 1;

    ObStyleAtt_Decoration();
    // Holds a duplicate of the decoration (none for null).
    explicit ObStyleAtt_Decoration(const DecorationObject* decoration);
    ObStyleAtt_Decoration(const ObStyleAtt_Decoration& other);
    ~ObStyleAtt_Decoration() override;

    using ObStyleAtt::CopyFrom;
    // The id and a duplicate of the other's decoration.
    virtual ObStyleAtt_Decoration& CopyFrom(const ObStyleAtt_Decoration& other);
    std::unique_ptr<ObStyleAtt> Clone() const override { return std::make_unique<ObStyleAtt_Decoration>(*this); }
    // Same class and id, and both without a decoration or with the same one.
    bool IsSameAs(const ObStyleAtt* other) const override;
    // Shown in the style's tree as a border.
    void AppendName(std::wstring& text) const override { text += L"Border"; }

    const DecorationObject* GetDecoration() const { return m_decoration.get(); }
    void SetDecoration(const DecorationObject* decoration);
    // A decoration whose art is cut into tiles: applying it decorates;
    // otherwise applying removes the object's decorations.
    bool HasTiles() const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_Decoration"; }

private:
    std::unique_ptr<DecorationObject> m_decoration;
};
