// The formats editor on real windows: the Table page's buttons and grid,
// undo and redo through the dialog, protected formats read-only, and OK
// handing the changes to the document.
#include "TableDocFixture.h"

#include "app/tables/TableFormatAreas.h"
#include "app/tables/gui/CTableFormatsDlg.h"
#include "app/tables/gui/TableFormatCtrl.h"
#include "app/tables/gui/TableFormatPage.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

using vt::test::TableDialogDoc;

namespace {

// A format of the user's: two cell formats on a 3 x 3 sample.
Table::TableFormat* AddPlain(TableDialogDoc& d)
{
    Table::TableFormat* plain = d.Add(L"Plain", L"mine");
    plain->SetOptimalSize(CSize(3, 3));
    plain->AddCellFormat(Table::CellFormat(L"Body"));
    plain->AddCellFormat(Table::CellFormat(L"Head"));
    return plain;
}

} // namespace

TEST(CTableFormatsDlg, PageEditsAreUndoneThroughTheDialogAndSavedIntoTheDocumentOnOk)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    Table::TableFormat* plain = AddPlain(d);
    const OCGuid plainGuid = plain->GetGuid();
    CTableFormatsDlg dialog(nullptr, d.doc, false, plain);
    dialog.SetAsker([](const wxString&) { return true; });
    ASSERT_EQ(dialog.GetFormatList()->GetCount(), 2u);
    EXPECT_EQ(dialog.GetFormatList()->GetStringSelection(), "Plain");
    EXPECT_EQ(dialog.GetCommentCtrl()->GetValue(), "mine");
    EXPECT_FALSE(dialog.GetButton(CTableFormatsDlg::kSave)->IsEnabled());
    EXPECT_TRUE(dialog.GetButton(CTableFormatsDlg::kDelete)->IsEnabled());

    TableFormatPage& page = *dialog.GetPage();
    ASSERT_EQ(page.GetList()->GetCount(), 2u);
    page.GetGrid()->SetSelection({CRect(0, 0, 3, 1)});
    page.GetList()->SetSelection(1);
    page.ApplyFormat();
    EXPECT_TRUE(dialog.GetButton(CTableFormatsDlg::kUndo)->IsEnabled());
    EXPECT_TRUE(dialog.GetButton(CTableFormatsDlg::kSave)->IsEnabled());
    EXPECT_EQ(dialog.GetEditor().Page().GetAreas().size(), 1u);
    dialog.Undo();
    EXPECT_TRUE(dialog.GetEditor().Page().GetAreas().empty());
    EXPECT_TRUE(dialog.GetButton(CTableFormatsDlg::kRedo)->IsEnabled());
    dialog.Redo();
    EXPECT_EQ(dialog.GetEditor().Page().GetAreas().size(), 1u);

    dialog.ChooseBinding(1);
    EXPECT_EQ(dialog.GetSample()->GetTableBinding(), 1) << "the preview follows the binding";

    dialog.Commit();
    const Table::TableFormat* held = d.formats->GetByGuid(plainGuid);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->GetNumRules(), 1u) << "the Yes to saving the edits stored them";
    EXPECT_EQ(held->GetRules()[0].GetFormat(), 1);
    EXPECT_EQ(dialog.GetChosenFormat(), held) << "the document's own format";
    EXPECT_TRUE(d.doc.IsModified());
}

TEST(CTableFormatsDlg, AProtectedFormatIsReadOnlyAndCancelLeavesTheDocumentAlone)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    AddPlain(d);
    {
        CTableFormatsDlg dialog(nullptr, d.doc, false, static_cast<const Table::TableFormat*>(nullptr));
        EXPECT_EQ(dialog.GetFormatList()->GetStringSelection(), "Grid");
        EXPECT_FALSE(dialog.GetButton(CTableFormatsDlg::kDelete)->IsEnabled());
        EXPECT_FALSE(dialog.GetCommentCtrl()->IsEnabled());
        EXPECT_FALSE(dialog.GetPage()->GetButton(TableFormatPage::kAdd)->IsEnabled());
        EXPECT_FALSE(dialog.GetPage()->GetButton(TableFormatPage::kAddRow)->IsEnabled());

        dialog.SetAsker([](const wxString&) { return true; });
        dialog.SelectFormat(1);
        dialog.GetPage()->ChangeLines(TableFormatPage::kAddRow);
        dialog.Save();
        // The dialog is closed without OK.
    }
    EXPECT_EQ(d.formats->GetByGuid(d.formats->GetDefaultFormat(false)->GetGuid())->GetName(), L"Grid");
    for (const auto& format : *d.formats) {
        if (format->GetName() == L"Plain") {
            EXPECT_EQ(format->GetOptimalSize(), CSize(3, 3)) << "nothing reached the document";
        }
    }
}

TEST(TableFormatPage, CellFormatsAreAddedRenamedAndDeletedWithTheirChecks)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    wxFrame frame(nullptr, wxID_ANY, "host");
    TableFormatAreas areas;
    areas.ResetGrid(3, 3);
    areas.AddCellFormat(Table::CellFormat(L"Body"));
    int edits = 0;
    TableFormatPage page(&frame, d.doc, areas, [&] { ++edits; });
    page.GetList()->SetSelection(0);
    page.OnGridSelectionChanged();
    EXPECT_FALSE(page.GetButton(TableFormatPage::kDelete)->IsEnabled()) << "the last cell format stays";

    page.SetNameAsker([](const std::vector<std::wstring>&, int& from, std::wstring& name) {
        from = 0;
        name = L"Head";
        return true;
    });
    bool accept = false;
    page.SetCellEditor([&](Table::CellFormat&) { return accept; });
    page.AddFormat();
    EXPECT_EQ(page.GetList()->GetCount(), 1u) << "a cancelled sheet adds nothing";
    EXPECT_EQ(edits, 0);
    accept = true;
    page.AddFormat();
    ASSERT_EQ(page.GetList()->GetCount(), 2u);
    EXPECT_EQ(page.GetList()->GetSelection(), 1);
    EXPECT_EQ(edits, 1) << "one step for the edit";

    page.SetRenamer([](std::wstring& name) {
        name = L"BODY";
        return true;
    });
    page.RenameFormat();
    EXPECT_EQ(d.messages.size(), 1u) << "another case of a used name is refused";
    EXPECT_EQ(areas.GetCellFormats()[1].GetName(), L"Head");

    page.GetGrid()->SetSelection({CRect(0, 0, 3, 1)});
    page.GetList()->SetSelection(1);
    page.ApplyFormat();
    page.GetGrid()->SetSelection({CRect(1, 0, 2, 1)});
    EXPECT_EQ(page.GetList()->GetSelection(), 1) << "part of one area selects its cell format";
    page.GetGrid()->SetSelection({CRect(0, 0, 3, 2)});
    EXPECT_EQ(page.GetList()->GetSelection(), wxNOT_FOUND) << "two areas";

    page.GetList()->SetSelection(1);
    page.DeleteFormat();
    EXPECT_EQ(page.GetList()->GetCount(), 1u);
    EXPECT_EQ(areas.GetAreas()[0].format, -1) << "its area has no cell format now";

    const wxPoint left(2, 2);
    EXPECT_EQ(page.GetGrid()->CellAt(left), wxPoint(0, 0));
    page.SetBinding(1);
    EXPECT_EQ(page.GetGrid()->CellAt(left), wxPoint(2, 0)) << "right to left: the last column at the left";
}
