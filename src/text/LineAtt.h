#pragma once
// A paragraph rule or note separator: a line style, an optional fill, the
// indents and gaps around it, its length (0: as wide as the indents allow)
// and whether it is on. Lengths are in document units.

#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/story/CLine.h"
#include "platform/story/CLineAtt.h"
#include "platform/geometry/CRect.h"

#include <cstdint>
#include <memory>

class LineAtt : public Story::CLineAtt {
    VT_DECLARE_SERIAL(LineAtt)
public:
    static constexpr int kSchema = 4;
    // What the indents are measured from.
    enum IndentType { Column = 0, Indent = 1, Text = 2 };
    // The style a rule switched on without a style gets.
    static constexpr double kEnabledWidth = 100;

    // No line (internal ends on), no fill, indents from the paragraph indents.
    LineAtt();
    LineAtt(const OrvelGDI::CLineStyle& style, const OrvelGDI::CFill* fill, int32_t leftIndent, int32_t rightIndent,
            IndentType indentType, int32_t gap, int32_t gapToNext);
    LineAtt(const LineAtt& other);
    LineAtt& operator=(const LineAtt&) = delete;
    ~LineAtt() override;

    const OrvelGDI::CLineStyle& GetLineStyle() const { return *m_style; }
    const OrvelGDI::CFill* GetFill() const { return m_fill.get(); }
    int32_t GetLeftIndent() const { return m_leftIndent; }
    int32_t GetRightIndent() const { return m_rightIndent; }
    int32_t GetLength() const { return m_length; }
    int32_t GetGap() const { return m_gap; }
    int32_t GetGapToNext() const { return m_gapToNext; }
    IndentType GetIndentType() const { return m_indentType; }
    bool IsEnabled() const { return m_enabled; }
    void SetLeftIndent(int32_t value) { m_leftIndent = value; }
    void SetRightIndent(int32_t value) { m_rightIndent = value; }
    void SetLength(int32_t value) { m_length = value; }
    void SetGap(int32_t value) { m_gap = value; }
    void SetGapToNext(int32_t value) { m_gapToNext = value; }
    // Switching on a rule without a line style gives it a solid line of
    // kEnabledWidth; switching off keeps the style.
    void SetEnabled(bool enabled);

    // On and with a line style.
    bool IsVisible() const override;
    // The line's width and both gaps when visible.
    int GetExtent() const override;
    // Where a paragraph rule runs across a column of the area: from the
    // column, the paragraph's indents (the first-line indent too above it) or
    // the line's text, as the rule says, kept inside the column; false when
    // nothing of it is left.
    bool GetSpan(const CRect& area, const Story::CParaAtts& para, const Story::CLine& line, bool above, double& x0,
                 double& x1) const;
    // Where the rule runs as a separator above notes: from the column's
    // start past the left indent, as long as the rule is (to the column's
    // end less the right indent when it gives no length); false when
    // nothing of it is left.
    bool GetSeparatorSpan(const CRect& area, double& x0, double& x1) const;
    bool IsEqual(const Story::CAtt& other) const override;
    size_t GetHash() const override;

    // Own version (4), style and fill as archived objects, left and right
    // indent, gap (1), length and enabled (2), indent type byte (3), gap to
    // next (4). Older records read the later fields as 0 and enabled.
    void Serialize(CArchive& ar) override;
    // "linestyle", "linefill" (kept when missing), then "leftIndent",
    // "rightIndent", "length", "gap", "GapToNext" (0 unless written),
    // "indentType" by name ("Column" unless written) and "enabled" (true
    // unless written); values equal to those defaults are written only when
    // the bag saves defaults.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

private:
    // The integer fields with their keys; 0 is the default of each.
    struct IntField {
        const wchar_t* key;
        int32_t LineAtt::*field;
    };
    static const IntField kIntFields[5];

    std::unique_ptr<OrvelGDI::CLineStyle> m_style;  // never null
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    int32_t m_leftIndent = 0;
    int32_t m_rightIndent = 0;
    int32_t m_length = 0;
    int32_t m_gap = 0;
    int32_t m_gapToNext = 0;
    IndentType m_indentType = Indent;
    bool m_enabled = true;
};
