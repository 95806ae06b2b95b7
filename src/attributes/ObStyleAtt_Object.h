#pragma once
// Base of the style attributes that act on a whole object rather than on its
// fill or line: the warp envelope, the 3-D effect and the filter effects.

#include "attributes/ObStyleAtt.h"

class ObStyleAtt_Object : public ObStyleAtt {
    VT_DECLARE_SERIAL(ObStyleAtt_Object)

public:
    static constexpr int kObjectSchema = 1;

    explicit ObStyleAtt_Object(uint32_t id = 0) : ObStyleAtt(id) {}
    ObStyleAtt_Object(const ObStyleAtt_Object& other) : IPropHandler(), ObStyleAtt(other) {}

    using ObStyleAtt::CopyFrom;
    virtual ObStyleAtt_Object& CopyFrom(const ObStyleAtt_Object& other)
    {
        ObStyleAtt::CopyFrom(other);
        return *this;
    }

    void Serialize(CArchive& ar) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAtt_Object"; }
};
