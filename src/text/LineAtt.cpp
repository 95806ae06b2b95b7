#include "text/LineAtt.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "text/AttFill.h"
#include "text/ReadNodeObject.h"

#include <algorithm>
#include <cmath>

using Story::CLineAtt;
VT_IMPLEMENT_SERIAL(LineAtt, CLineAtt, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t kStyleKey[] = L"linestyle";
const wchar_t kFillKey[] = L"linefill";
const wchar_t kIndentTypeKey[] = L"indentType";
const wchar_t kEnabledKey[] = L"enabled";
const wchar_t* const kIndentTypeNames[] = {L"Column", L"Indent", L"Text"};

} // namespace

const LineAtt::IntField LineAtt::kIntFields[] = {{L"leftIndent", &LineAtt::m_leftIndent},
                                                 {L"rightIndent", &LineAtt::m_rightIndent},
                                                 {L"length", &LineAtt::m_length},
                                                 {L"gap", &LineAtt::m_gap},
                                                 {L"GapToNext", &LineAtt::m_gapToNext}};

LineAtt::LineAtt() : m_style(std::make_unique<OrvelGDI::CLineStyleNone>())
{
    m_style->SetIsInternalEnds(true);
}

LineAtt::LineAtt(const OrvelGDI::CLineStyle& style, const OrvelGDI::CFill* fill, int32_t leftIndent,
                 int32_t rightIndent, IndentType indentType, int32_t gap, int32_t gapToNext)
    : m_style(style.Clone()), m_fill(fill ? fill->Clone() : nullptr), m_leftIndent(leftIndent),
      m_rightIndent(rightIndent), m_gap(gap), m_gapToNext(gapToNext), m_indentType(indentType)
{
}

LineAtt::LineAtt(const LineAtt& other)
    : IPropHandler(other), CLineAtt(other), m_style(other.m_style->Clone()),
      m_fill(other.m_fill ? other.m_fill->Clone() : nullptr), m_leftIndent(other.m_leftIndent),
      m_rightIndent(other.m_rightIndent), m_length(other.m_length), m_gap(other.m_gap),
      m_gapToNext(other.m_gapToNext), m_indentType(other.m_indentType), m_enabled(other.m_enabled)
{
}

LineAtt::~LineAtt() = default;

void LineAtt::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled && m_style->IsNone())
        m_style = std::make_unique<OrvelGDI::CLineStyleSolid>(kEnabledWidth);
}

bool LineAtt::IsVisible() const
{
    return m_enabled && !m_style->IsNone();
}

bool LineAtt::GetSpan(const CRect& area, const Story::CParaAtts& para, const Story::CLine& line, bool above, double& x0,
                      double& x1) const
{
    double left = area.left, right = area.right;
    if (m_indentType == Indent) {
        left += para.leftIndent + (above ? para.firstIndent : 0);
        right -= para.rightIndent;
    } else if (m_indentType == Text && !line.charLeft.empty()) {
        left = *std::min_element(line.charLeft.begin(), line.charLeft.end());
        right = *std::max_element(line.charRight.begin(), line.charRight.end());
    }
    x0 = left + m_leftIndent;
    x1 = m_length > 0 ? std::min(x0 + m_length, right) : right - m_rightIndent;
    x0 = std::max(x0, double(area.left));
    x1 = std::min(x1, double(area.right));
    return x0 < x1;
}

int LineAtt::GetExtent() const
{
    return IsVisible() ? static_cast<int>(std::lround(m_style->GetWidth())) + m_gap + m_gapToNext : 0;
}

bool LineAtt::IsEqual(const Story::CAtt& other) const
{
    if (this == &other)
        return true;
    if (!CLineAtt::IsEqual(other))
        return false;
    const auto& line = static_cast<const LineAtt&>(other);
    return *m_style == *line.m_style && AttFill::Equal(m_fill.get(), line.m_fill.get()) &&
           m_leftIndent == line.m_leftIndent && m_rightIndent == line.m_rightIndent && m_length == line.m_length &&
           m_indentType == line.m_indentType && m_gap == line.m_gap && m_gapToNext == line.m_gapToNext &&
           m_enabled == line.m_enabled;
}

size_t LineAtt::GetHash() const
{
    return CLineAtt::GetHash() ^ m_style->GetHash() ^ size_t(uint32_t(m_gapToNext)) ^ size_t(uint32_t(m_gap)) ^
           size_t(uint32_t(m_length)) ^ size_t(uint32_t(m_rightIndent)) ^ size_t(uint32_t(m_leftIndent)) ^
           size_t(m_enabled) ^ (size_t(m_indentType) << 5);
}

void LineAtt::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_style.get());
        ar.WriteObject(m_fill.get());
        ar << m_leftIndent << m_rightIndent << m_gap << m_length << m_enabled << static_cast<uint8_t>(m_indentType)
           << m_gapToNext;
        return;
    }
    if (schema < 0 || schema > kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    std::unique_ptr<OrvelGDI::CLineStyle> style(
        static_cast<OrvelGDI::CLineStyle*>(ar.ReadNewObject(OrvelGDI::CLineStyle::GetThisClass())));
    std::unique_ptr<OrvelGDI::CFill> fill(static_cast<OrvelGDI::CFill*>(ar.ReadNewObject(OrvelGDI::CFill::GetThisClass())));
    int32_t left = 0, right = 0, gap = 0, length = 0, gapToNext = 0;
    bool enabled = true;
    uint8_t indentType = Column;
    ar >> left >> right;
    if (schema >= 1)
        ar >> gap;
    if (schema >= 2)
        ar >> length >> enabled;
    if (schema >= 3)
        ar >> indentType;
    if (schema >= 4)
        ar >> gapToNext;
    if (!style || indentType > Text)
        throw CArchiveException(CArchiveException::genericException);
    m_style = std::move(style);
    m_fill = std::move(fill);
    m_leftIndent = left;
    m_rightIndent = right;
    m_gap = gap;
    m_length = length;
    m_enabled = enabled;
    m_indentType = static_cast<IndentType>(indentType);
    m_gapToNext = gapToNext;
}

bool LineAtt::GetProperties(IClassProperty* node) const
{
    const bool all = node->GetSaveDefaults();
    if (const char* className = m_style->GetOutputRuntimeClassName())
        node->AddProperty(kStyleKey)->WriteObject(className, m_style.get());
    AttFill::Write(node, kFillKey, m_fill.get());
    for (const IntField& f : kIntFields)
        if (this->*f.field != 0 || all)
            node->AddAttribute(f.key, CVariant(this->*f.field));
    if (m_indentType != Column || all)
        node->AddAttribute(kIndentTypeKey, CVariant(std::wstring(kIndentTypeNames[m_indentType])));
    if (!m_enabled || all)
        node->AddAttribute(kEnabledKey, CVariant(m_enabled));
    return true;
}

bool LineAtt::SetProperties(IClassProperty* node)
{
    if (IClassProperty* child = node->GetChild(kStyleKey))
        if (auto* style = ReadNodeObject<OrvelGDI::CLineStyle>(child))
            m_style.reset(style);
    if (IClassProperty* child = node->GetChild(kFillKey))
        if (auto* fill = ReadNodeObject<OrvelGDI::CFill>(child))
            m_fill.reset(fill);
    const bool defaults = node->GetLoadDefaults();
    CVariant v;
    for (const IntField& f : kIntFields) {
        if (node->GetAttribute(f.key, v) && v.IsInteger())
            this->*f.field = v.ToInt();
        else if (defaults)
            this->*f.field = 0;
    }
    bool typeRead = false;
    if (node->GetAttribute(kIndentTypeKey, v))
        if (const std::wstring* name = v.GetStringPtr())
            for (int i = Column; i <= Text; ++i)
                if (*name == kIndentTypeNames[i]) {
                    m_indentType = static_cast<IndentType>(i);
                    typeRead = true;
                }
    if (!typeRead && defaults)
        m_indentType = Column;
    if (node->GetAttribute(kEnabledKey, v))
        m_enabled = v.ToBool();
    else if (defaults)
        m_enabled = true;
    return true;
}

bool LineAtt::GetSeparatorSpan(const CRect& area, double& x0, double& x1) const
{
    x0 = double(area.left) + m_leftIndent;
    x1 = m_length > 0 ? std::min<double>(x0 + m_length, area.right) : double(area.right) - m_rightIndent;
    return x1 > x0;
}
