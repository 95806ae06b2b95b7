#pragma once
// The transparency of text, of its outline or of its background (glyph
// attributes 11, 14 and 15): a transparency fill. No transparency by default.

#include "platform/graphics/CFill.h"
#include "platform/story/CAtt.h"

#include <memory>

class TransparencyAtt : public Story::CAtt {
    VT_DECLARE_SERIAL(TransparencyAtt)
public:
    static constexpr int kSchema = 0;

    TransparencyAtt();
    explicit TransparencyAtt(const OrvelGDI::CFill& transparency);
    TransparencyAtt(const TransparencyAtt& other);
    TransparencyAtt& operator=(const TransparencyAtt&) = delete;
    ~TransparencyAtt() override;

    const OrvelGDI::CFill* GetTransparency() const { return m_transparency.get(); }

    bool IsEqual(const Story::CAtt& other) const override;

    // Own version, then the transparency as an archived object.
    void Serialize(CArchive& ar) override;
    // "Transparency", written only when there is some (or the bag saves
    // defaults). Missing, it reads as none.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
};
