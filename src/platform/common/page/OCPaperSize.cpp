#include "platform/common/page/OCPaperSize.h"

#include "platform/common/OCResString.h"

#include <cmath>

namespace {

constexpr int kInches = 1;
constexpr int kMillimetres = 2;
constexpr int kDocumentUnits = 5;

struct Paper {
    int kind;
    const wchar_t* name;
    double width, height;  // in `unit`
    int unit;
};

const Paper kPapers[] = {
    {1, L"Letter", 8.5, 11, kInches},       {5, L"Legal", 8.5, 14, kInches},
    {3, L"Tabloid", 11, 17, kInches},       {4, L"Ledger", 17, 11, kInches},
    {8, L"A3", 297, 420, kMillimetres},     {9, L"A4", 210, 297, kMillimetres},
    {11, L"A5", 148, 210, kMillimetres},    {13, L"B5", 182, 257, kMillimetres},
    {34, L"B5 Envelope", 176, 250, kMillimetres},
};

const Paper* Find(int kind)
{
    for (const Paper& paper : kPapers)
        if (paper.kind == kind)
            return &paper;
    return nullptr;
}

int32_t ToUnits(double value, int unit, double upi)
{
    const double inches = unit == kInches ? value : value / 25.4;
    return static_cast<int32_t>(std::lround(inches * upi));
}

} // namespace

const std::vector<int>& OCPaperSize::GetKinds()
{
    static const std::vector<int> kinds = [] {
        std::vector<int> list;
        for (const Paper& paper : kPapers)
            list.push_back(paper.kind);
        list.push_back(kCustom);
        return list;
    }();
    return kinds;
}

std::wstring OCPaperSize::GetPaperNameFor(int kind)
{
    if (kind == kCustom) {
        std::wstring text;
        return OCResString::Lookup(4696, text) && !text.empty() ? text : L"Custom";
    }
    const Paper* paper = Find(kind);
    return paper ? paper->name : L"";
}

bool OCPaperSize::GetPaperSizeFor(int kind, double upi, int32_t& width, int32_t& height)
{
    const Paper* paper = Find(kind);
    if (!paper || !(upi > 0))
        return false;
    width = ToUnits(paper->width, paper->unit, upi);
    height = ToUnits(paper->height, paper->unit, upi);
    return true;
}

int OCPaperSize::GetUnitTypeFor(int kind)
{
    const Paper* paper = Find(kind);
    return paper ? paper->unit : kDocumentUnits;
}
