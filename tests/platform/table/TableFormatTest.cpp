// Table formats: which cells the rules cover in tables of any size, how a
// format is laid over a table, records and the collection.
#include "TableTestSupport.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/table/CTable.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"

#include <gtest/gtest.h>

using namespace Table;
using namespace table_test;

namespace {

CellRule Rule(int firstX, int lastX, int firstY, int lastY, CellRule::Mod x, CellRule::Mod y, int format)
{
    CellRule rule(firstX, lastX, firstY, lastY);
    rule.SetXMod(x.period, x.first, x.last);
    rule.SetYMod(y.period, y.first, y.last);
    rule.SetFormat(format);
    return rule;
}

CellFormat Filled(const wchar_t* name, uint32_t rgb)
{
    CellFormat format(name);
    const OrvelGDI::CFillSolid fill{OrvelGDI::CRGBColour(rgb)};
    format.SetFill(&fill);
    return format;
}

// A 5 x 5 sample with one header row: the header H, body rows banded A, B.
Kernel::CPtr<TableFormat> Banded()
{
    Kernel::CPtr<TableFormat> format(new TableFormat(L"Banded"));
    format->AddCellFormat(Filled(L"H", 0x0000FF));
    format->AddCellFormat(Filled(L"A", 0x00FF00));
    format->AddCellFormat(Filled(L"B", 0xFF0000));
    format->SetOptimalSize(CSize(5, 5));
    format->SetBorders(CRect(0, 1, 0, 0));
    const CellRule::Mod all{5, 0, 4};
    format->AddRule(Rule(1, 0, 1, 1, all, {1, 0, 0}, 0));
    format->AddRule(Rule(1, 0, 2, 0, all, {4, 0, 0}, 1));
    format->AddRule(Rule(1, 0, 2, 0, all, {4, 2, 2}, 1));
    format->AddRule(Rule(1, 0, 2, 0, all, {4, 1, 1}, 2));
    format->AddRule(Rule(1, 0, 2, 0, all, {4, 3, 3}, 2));
    return format;
}

std::wstring NameAt(const TableFormat& format, int x, int y, CSize size)
{
    const CellFormat* cell = format.FormatForCell(x, y, size);
    return cell ? cell->GetName() : L"-";
}

} // namespace

TEST(TableFormat, BandedRulesStyleTablesOfAnySize)
{
    const auto format = Banded();
    std::wstring rows;
    for (int y = 0; y < 9; ++y)
        rows += NameAt(*format, 3, y, CSize(7, 20));
    EXPECT_EQ(rows, L"HABABABAB");
    EXPECT_EQ(NameAt(*format, 6, 19, CSize(7, 20)), L"A");
    EXPECT_EQ(NameAt(*format, 6, 18, CSize(7, 20)), L"B");
    // Back on the sample grid each rule gives its area.
    EXPECT_EQ(format->GetRules()[0].GetRect(CSize(5, 5), format->GetBorders()), CRect(0, 0, 5, 1));
    EXPECT_EQ(format->GetRules()[2].GetRect(CSize(5, 5), format->GetBorders()), CRect(0, 3, 5, 4));
}

TEST(TableFormat, RulesCountingFromTheEndStayOnTheLastLines)
{
    struct Case {
        const char* name;
        CellRule rule;
        CRect borders;
        int x;
        bool covered;
    };
    const Case cases[] = {
        {"last column", CellRule(-1, -1, 1, 0), CRect(0, 0, 1, 0), 8, true},
        {"last column, not the one before", CellRule(-1, -1, 1, 0), CRect(0, 0, 1, 0), 7, false},
        {"first column to the body's end", CellRule(1, 0, 1, 0), CRect(1, 0, 1, 0), 7, true},
        {"first column to the body's end leaves the last", CellRule(1, 0, 1, 0), CRect(1, 0, 1, 0), 8, false},
        {"two from the end", CellRule(-2, -1, 1, 0), CRect(0, 0, 2, 0), 7, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.Covers(c.x, 2, CSize(9, 4), c.borders), c.covered) << c.name;
}

TEST(TableFormat, AFormatLaidOverATableStylesCellsAndKeepsItsIdentifier)
{
    Root r;
    Kernel::CPtr<CTable> table(new CTable);
    table->SetRoot(&r.root);
    table->SetLimX(3, 300000);
    table->SetLimY(4, 120000);
    auto format = Banded();
    CellFormat& header = const_cast<CellFormat&>(format->GetCellFormats()[0]);
    const OrvelGDI::CFillSolid black(OrvelGDI::CRGBColour(0));
    const OrvelGDI::CLineStyleSolid thick(2500);
    header.SetCellBorder(CellFormat::kBottom, CCellBorder(&black, &thick));
    header.SetVAlign(CCell::kAlignMiddle);

    table->SetTableFormat(format.get(), true);
    auto fillOf = [&](int x, int y) {
        const auto* fill = dynamic_cast<const OrvelGDI::CFillSolid*>(table->GetCell(x, y)->GetBrushFill());
        return fill ? fill->GetColour().GetRGB() : 0xFFFFFFFFu;
    };
    EXPECT_EQ(fillOf(2, 0), 0x0000FFu);
    EXPECT_EQ(fillOf(0, 1), 0x00FF00u);
    EXPECT_EQ(fillOf(1, 2), 0xFF0000u);
    EXPECT_EQ(table->GetCell(1, 1)->GetLocalBorder(CCell::kTop).GetWidth(), 2500) << "the header's bottom line";
    EXPECT_EQ(table->GetCell(0, 0)->GetVAlignType(), CCell::kAlignMiddle);
    EXPECT_EQ(table->GetCell(0, 1)->GetVAlignType(), CCell::kAlignTop) << "unset members leave cells alone";
    EXPECT_TRUE(table->GetTableFormat()->MatchesGuid(format->GetGuid()));

    auto based = format->CreateBasedOn(L"Copy");
    EXPECT_FALSE(based->MatchesGuid(format->GetGuid()));
    EXPECT_EQ(based->GetRules(), format->GetRules());
}

TEST(TableFormat, RecordsRoundTripAndDamagedOnesAreRefused)
{
    RegisterClasses();
    auto format = Banded();
    format->SetComment(L"stripes");
    format->SetCalendarFormat(true);
    CellFormat des(L"Sunday");
    des.SetMargins(CRect(1, 2, 3, 4));
    format->AddDesFormat(des);
    format->SetFormatFromDesignation(8, 0);
    const std::string bytes = Store(*format);
    TableFormat read;
    Load(read, bytes);
    EXPECT_TRUE(read.IsEqual(*format));
    for (size_t cut : {size_t(1), bytes.size() / 2, bytes.size() - 1})
        EXPECT_ANY_THROW(Load(read, bytes.substr(0, cut))) << cut;
}

TEST(TableFormats, InitialFormatsReplaceByIdentifierAndGiveTheDefaults)
{
    TableFormats formats;
    EXPECT_EQ(formats.GetDefaultFormat(false), nullptr);
    formats.Init();
    TableFormat* table = formats.GetDefaultFormat(false);
    TableFormat* calendar = formats.GetDefaultFormat(true);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(table->IsProtected());
    EXPECT_TRUE(calendar->IsCalendarFormat());
    EXPECT_EQ(formats.GetByGuid(TableFormats::GetInitialTableGuid()), table);

    Kernel::CPtr<TableFormat> mine(new TableFormat(L"Mine"));
    formats.Replace(mine);
    EXPECT_EQ(formats.size(), 3u);
    formats.Init();
    EXPECT_EQ(formats.size(), 3u) << "initial formats replace their own kind";
    Kernel::CPtr<TableFormat> changed = mine->Clone();
    changed->SetComment(L"changed");
    formats.Replace(changed);
    EXPECT_EQ(formats.size(), 3u);
    EXPECT_EQ(formats.GetByGuid(mine->GetGuid())->GetComment(), L"changed");
    EXPECT_TRUE(formats.Remove(changed.get()));
    EXPECT_FALSE(formats.Remove(changed.get()));
}
