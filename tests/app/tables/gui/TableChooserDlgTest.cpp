// Create Table and AutoFormat on real windows: the format list of the kind,
// the sample and comment following the choice, the binding, Edit.
#include "TableDocFixture.h"

#include "app/tables/gui/CreateTableDlg.h"
#include "app/tables/gui/TableAutoFormatDlg.h"
#include "objects/tables/TableObject.h"
#include "view/gui/DoPreviewWnd.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using vt::test::TableDialogDoc;

TEST(CreateTableDlg, ListsTableFormatsAndShowsTheChosenOnesSampleAndComment)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    Table::TableFormat* striped = d.Add(L"Striped", L"Bands of colour");
    d.Add(L"Month", L"", true);
    CreateTableDlg dialog(nullptr, d.doc);

    wxListBox* list = dialog.GetFormatList();
    ASSERT_EQ(list->GetCount(), 2u) << "Grid and Striped; no calendar format";
    EXPECT_EQ(list->GetString(0), "Grid");
    EXPECT_EQ(list->GetSelection(), 0) << "the default format is current";
    EXPECT_EQ(dialog.GetFormat(), d.formats->GetDefaultFormat(false));
    TableObject* sample = dialog.GetSample();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(dialog.GetPreviewWnd()->GetObject(), sample);
    EXPECT_FALSE(dialog.GetEditButton()->IsEnabled()) << "no formats editor installed";

    dialog.SelectFormatAt(1);
    EXPECT_EQ(dialog.GetFormat(), striped);
    EXPECT_EQ(dialog.GetCommentText()->GetLabel(), "Bands of colour");
    EXPECT_EQ(dialog.GetSample(), sample) << "the same sample, re-formatted";
    EXPECT_TRUE(sample->GetTableFormat()->MatchesGuid(striped->GetGuid()));

    dialog.ChooseBinding(1);
    ASSERT_NE(dialog.GetSample(), nullptr);
    EXPECT_EQ(dialog.GetSample()->GetTableBinding(), 1);

    EXPECT_EQ(d.doc.GetNextNameNumber(L"Table"), 1) << "the samples took no table names";

    dialog.GetRowsCtrl()->SetValue(0);
    dialog.GetColumnsCtrl()->SetValue(4);
    const CreateTableSettings settings = dialog.GetSettings();
    EXPECT_EQ(settings.rows, 0);
    EXPECT_EQ(settings.columns, 4);
    EXPECT_EQ(settings.binding, 1);
    EXPECT_EQ(settings.format, striped);
    EXPECT_EQ(dialog.GetRowsCtrl()->GetMax(), 256);
}

TEST(CreateTableDlg, TheOpenersSizeIsShownAndEditChoosesTheEditedFormat)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    Table::TableFormat* striped = d.Add(L"Striped", L"");
    CreateTableDlg dialog(nullptr, d.doc);
    dialog.SetSettings(CreateTableSettings::FromDrag(CSize(270000, 66000)));
    EXPECT_EQ(dialog.GetColumnsCtrl()->GetValue(), 3);
    EXPECT_EQ(dialog.GetRowsCtrl()->GetValue(), 3);

    const Table::TableFormat* editedWith = nullptr;
    Table::TableFormat* made = nullptr;
    dialog.SetEditor([&](wxWindow*, KendrelDoc&, bool calendar, const Table::TableFormat* format) {
        EXPECT_FALSE(calendar);
        editedWith = format;
        made = d.Add(L"Made There", L"new");
        return made;
    });
    ASSERT_TRUE(dialog.GetEditButton()->IsEnabled());
    dialog.SelectFormatAt(1);
    dialog.EditFormat();
    EXPECT_EQ(editedWith, striped);
    EXPECT_EQ(dialog.GetFormat(), made);
    EXPECT_EQ(dialog.GetFormatList()->GetCount(), 3u) << "the list is read again";
    EXPECT_EQ(dialog.GetFormatList()->GetStringSelection(), "Made There");

    dialog.SetEditor([](wxWindow*, KendrelDoc&, bool, const Table::TableFormat*) { return nullptr; });
    dialog.EditFormat();
    EXPECT_EQ(dialog.GetFormat(), made) << "a cancelled edit changes nothing";
}

TEST(TableAutoFormatDlg, ACalendarsTableListsCalendarFormatsAndDefaultsToTheCalendarDefault)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    d.Add(L"Striped", L"");
    d.Add(L"Month", L"", true);
    TableAutoFormatDlg calendar(nullptr, d.doc, false, true);
    ASSERT_EQ(calendar.GetFormatList()->GetCount(), 2u);
    EXPECT_EQ(calendar.GetFormatList()->GetString(0), "Calendar Grid");
    EXPECT_EQ(calendar.GetFormatList()->GetString(1), "Month");
    EXPECT_EQ(calendar.GetFormat(), d.formats->GetDefaultFormat(true));
    EXPECT_TRUE(calendar.ClearLocalFormatting());
    calendar.GetPreserveCtrl()->SetValue(true);
    EXPECT_FALSE(calendar.ClearLocalFormatting());

    TableAutoFormatDlg table(nullptr, d.doc, true, false);
    EXPECT_TRUE(table.IsHtmlTable());
    table.SetFormat(d.formats->GetDefaultFormat(false));
    table.SetBinding(1);
    ASSERT_EQ(table.GetFormatList()->GetCount(), 2u);
    EXPECT_EQ(table.GetFormatList()->GetSelection(), 0);
    EXPECT_EQ(table.GetBinding(), 1);
    EXPECT_EQ(table.GetSample()->GetTableBinding(), 1);
}
