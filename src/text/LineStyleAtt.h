#pragma once
// The outline of text (glyph attribute 12): a line style. None by default.

#include "platform/graphics/CLineStyle.h"
#include "platform/story/CAtt.h"

#include <memory>

class LineStyleAtt : public Story::CAtt {
    VT_DECLARE_SERIAL(LineStyleAtt)
public:
    static constexpr int kSchema = 1;

    LineStyleAtt();
    explicit LineStyleAtt(const OrvelGDI::CLineStyle& style);
    LineStyleAtt(const LineStyleAtt& other);
    LineStyleAtt& operator=(const LineStyleAtt&) = delete;
    ~LineStyleAtt() override;

    const OrvelGDI::CLineStyle& GetLineStyle() const { return *m_style; }

    bool IsEqual(const Story::CAtt& other) const override;
    size_t GetHash() const override { return m_style->GetHash(); }

    // Own version, then the line style as an archived object.
    void Serialize(CArchive& ar) override;
    // "lineStyle"; a missing or unreadable style keeps the current one.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::unique_ptr<OrvelGDI::CLineStyle> m_style;  // never null
};
