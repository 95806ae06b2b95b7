// The insert, size and add-format dialogs: what they accept and what they
// refuse with a message, staying open.
#include "TableDocFixture.h"

#include "app/tables/gui/CSpecDimension.h"
#include "app/tables/gui/CTableAddFormat.h"
#include "app/tables/gui/TableInsertDlg.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using vt::test::TableDialogDoc;

TEST(TableInsertDlg, CountsFrom1To255AreTakenOthersAreRefused)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    TableInsertDlg rows(nullptr, true);
    EXPECT_EQ(rows.GetTitle(), "Insert Rows");
    EXPECT_EQ(TableInsertDlg(nullptr, false).GetTitle(), "Insert Columns");
    const std::pair<const char*, bool> cases[] = {{"0", false},  {"256", false}, {"255", true}, {"1", true},
                                                  {"two", false}, {"", false},    {" 7 ", true}};
    for (auto [text, taken] : cases) {
        d.messages.clear();
        rows.GetNumberCtrl()->ChangeValue(text);
        EXPECT_EQ(rows.TakeValues(), taken) << text;
        EXPECT_EQ(d.messages.size(), taken ? 0u : 1u) << text;
    }
    EXPECT_EQ(rows.GetSettings().count, 7);
    EXPECT_EQ(rows.GetSettings().position, TableInsertSettings::kBefore);
    rows.GetAfterCtrl()->SetValue(true);
    ASSERT_TRUE(rows.TakeValues());
    EXPECT_EQ(rows.GetSettings().position, TableInsertSettings::kAfter);
    EXPECT_TRUE(rows.GetSettings().insertRows);
}

TEST(CSpecDimension, ShowsTheValueInTheDocumentsUnitAndReadsItBack)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    d.doc.SetUnits(1, true, true);
    auto columns = CSpecDimension::ForColumns(nullptr, d.doc, 3600, 72000);
    EXPECT_EQ(columns->GetTitle(), "Set Column Width(s)");
    EXPECT_EQ(columns->GetPromptCtrl()->GetLabel(), "&Column Width:");
    columns->GetValueCtrl()->ChangeValue(columns->GetValueCtrl()->GetValue());
    ASSERT_TRUE(columns->TakeValues());
    EXPECT_EQ(columns->GetValue(), 72000);

    columns->GetValueCtrl()->ChangeValue("0.01");
    EXPECT_FALSE(columns->TakeValues()) << "below the table's narrowest column";
    EXPECT_EQ(d.messages.size(), 1u);
    columns->GetValueCtrl()->ChangeValue("2 pt");
    EXPECT_FALSE(columns->TakeValues());
    columns->GetValueCtrl()->ChangeValue("0.5");
    ASSERT_TRUE(columns->TakeValues());
    EXPECT_EQ(columns->GetValue(), 36000);

    auto rows = CSpecDimension::ForRows(nullptr, d.doc, 0, CSpecDimension::kMixed);
    EXPECT_EQ(rows->GetTitle(), "Set Row Height(s)");
    EXPECT_TRUE(rows->GetValueCtrl()->GetValue().empty()) << "mixed heights show no value";
    ASSERT_TRUE(rows->TakeValues());
    EXPECT_EQ(rows->GetValue(), std::nullopt) << "nothing to change";
    rows->GetValueCtrl()->ChangeValue("0");
    EXPECT_FALSE(rows->TakeValues()) << "a row of no height";
}

TEST(CTableAddFormat, OnlyAnExactlyEqualNameIsRefused)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    const std::vector<std::wstring> names{L"Grid", L"Striped", L"Plain"};
    CTableAddFormat dialog(nullptr, names, 2);
    EXPECT_EQ(dialog.GetCopyFromCtrl()->GetCount(), 3u);
    EXPECT_EQ(dialog.GetCopyFromCtrl()->GetSelection(), 2) << "the last entry preselected";
    const std::pair<const char*, bool> cases[] = {{"Striped", false}, {"striped", true}, {"", true}, {"New", true}};
    for (auto [name, taken] : cases) {
        d.messages.clear();
        dialog.GetNameCtrl()->ChangeValue(name);
        EXPECT_EQ(dialog.TakeValues(), taken) << name;
        if (!taken) {
            ASSERT_EQ(d.messages.size(), 1u);
            EXPECT_EQ(d.messages[0], "Format already exists");
        }
    }
    dialog.GetCopyFromCtrl()->SetSelection(0);
    ASSERT_TRUE(dialog.TakeValues());
    EXPECT_EQ(dialog.GetNewName(), L"New");
    EXPECT_EQ(dialog.GetCopyFromIndex(), 0);

    const std::vector<std::wstring> withEmpty{L"", L"Grid"};
    CTableAddFormat empty(nullptr, withEmpty, 0);
    EXPECT_FALSE(empty.TakeValues()) << "an empty name is taken when one is listed";
}
