#include "document/PageSizes.h"

#include "platform/classlib/CInvalidArgException.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/page/OCPaperSize.h"

namespace {

int32_t PixelsToDocUnits(double pixels)
{
    return static_cast<int32_t>(OCUnit(pixels, OCUnit::UnitId(4)).GetValue(OCUnit::UnitId(PageSize::kDocumentUnit)));
}

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    return !prefix.empty() && text.size() >= prefix.size() && OCAsciiEqualNoCase(text.substr(0, prefix.size()), prefix);
}

} // namespace

const PageSize& PageSizes::operator[](int index) const
{
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException();
    return m_sizes[index];
}

void PageSizes::Load()
{
    for (int kind : {1, 5, 3, 4, 8, 9, 11, 13, 34, -1})
        m_sizes.emplace_back(kind);
    m_sizes.emplace_back(6826u, PixelsToDocUnits(576), PixelsToDocUnits(960));
    m_sizes.emplace_back(6827u, PixelsToDocUnits(720), PixelsToDocUnits(1200));
}

int32_t PageSizes::Tolerance()
{
    const double perHundredth = OCUnit::GetAppUpi() / 100;
    return perHundredth > 4 ? static_cast<int32_t>(perHundredth) : 5;
}

int PageSizes::FindBySize(int32_t width, int32_t height) const
{
    const int32_t t = Tolerance();
    const std::wstring custom = OCPaperSize::GetPaperNameFor(OCPaperSize::kCustom);
    int customMatch = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const PageSize& s = m_sizes[i];
        if (std::abs(int64_t(s.GetWidth()) - width) > t || std::abs(int64_t(s.GetHeight()) - height) > t)
            continue;
        if (!StartsWithNoCase(s.GetName(), custom))
            return i;
        customMatch = i;
    }
    return customMatch;
}

int PageSizes::FindByName(const std::wstring& name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (OCAsciiEqualNoCase(m_sizes[i].GetName(), name))
            return i;
    return -1;
}

int PageSizes::FindByName(unsigned nameId) const
{
    return FindByName(OCResString(nameId).AsCString());
}

PageSize PageSizes::FindOrMakeCustom(int32_t width, int32_t height) const
{
    int index = FindBySize(width, height);
    if (index < 0)
        index = FindBySize(height, width);
    if (index >= 0)
        return m_sizes[index];
    return PageSize(PageSize::kCustomNameId, width, height);
}
