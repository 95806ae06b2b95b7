// What start-up installs for the tools and the Tools menu: the decoration
// tool's picture question, the Save Default Settings dialog and what its
// boxes save.
#include "app/commandbars/CommandBarTables.h"
#include "app/gui/DesignServices.h"
#include "app/gui/SaveDefaultsDlg.h"
#include "app/settings/AppAttributesMgr.h"
#include "app/startup/StartupRegistrations.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/common/config/OCAttributesMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <wx/checkbox.h>

namespace {

// Answers the picture question with the files it is given, or cancels.
struct PictureAnswers : ICommandPrompt {
    bool ChoosePictures(bool several, PictureChoice& choice) override
    {
        askedForSeveral = several;
        if (files.empty())
            return false;
        choice.files = files;
        choice.embed = embed;
        return true;
    }
    bool ChooseTextFile(std::filesystem::path&) override { return false; }
    bool ChooseColour(uint32_t&) override { return false; }
    std::vector<std::filesystem::path> files;
    bool embed = true;
    bool askedForSeveral = true;
};

} // namespace

TEST(DesignServices, TheDecorationPictureIsOneChosenFileAndNoneOnCancel)
{
    PictureAnswers prompt;
    EXPECT_FALSE(ChooseDecorationPicture(prompt).has_value()) << "cancelled";
    EXPECT_FALSE(prompt.askedForSeveral);
    prompt.files = {"/pictures/leaf.png"};
    prompt.embed = false;
    const auto choice = ChooseDecorationPicture(prompt);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->file, std::filesystem::path("/pictures/leaf.png"));
    EXPECT_FALSE(choice->embed) << "a linked picture stays linked";
}

TEST(DesignServices, TheDocumentDefaultsBoxMakesTheSitesSettingsTheDefaultsForNewSites)
{
    RegisterAllClasses();
    KendrelDoc document;
    AppAttributesMgr& app = GetAppAttributesMgr();
    const int before = app.GetInt(L"WebSiteOptimise", 0);
    document.GetDocSettings().Set(L"WebSiteOptimise", before + 7);

    EXPECT_FALSE(SaveChosenDefaults(document, {false, true, true, true})) << "no box with a store of its own";
    EXPECT_EQ(app.GetInt(L"WebSiteOptimise", 0), before);

    EXPECT_TRUE(SaveChosenDefaults(document, {true, false, false, false}));
    EXPECT_EQ(app.GetInt(L"WebSiteOptimise", 0), before + 7);
    app.Set(L"WebSiteOptimise", before);
    app.Save();
}

TEST(SaveDefaultsDlg, BoxesStartAsRememberedAndReadBackAsLeft)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SaveDefaultsDlg dialog(nullptr, {true, false, true, false});
    EXPECT_EQ(dialog.GetBoxes(), (ToolsCmdTarget::DefaultChoices{true, false, true, false}));
    dialog.GetBox(1)->SetValue(true);
    dialog.GetBox(0)->SetValue(false);
    EXPECT_EQ(dialog.GetBoxes(), (ToolsCmdTarget::DefaultChoices{false, true, true, false}));
    EXPECT_EQ(dialog.GetBox(3)->GetLabel(), "Ta&ble and calendar formats");
}

TEST(DesignServices, AColumnLiesOnTheSpreadOfTheFrameThatHoldsItMovedWithTheFrame)
{
    RegisterAllClasses();
    KendrelDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_NE(document.GetSpread(0), nullptr);
    auto owned = std::make_unique<Frame>();
    Frame* frame = owned.get();
    frame->InitialiseInRect(CRect(0, 0, 72000, 36000));
    ASSERT_GT(frame->GetColumnCount(), 0);
    const Story::CColumn& column = *frame->GetColumn(0);
    Spread* spread = nullptr;
    CRect area;
    EXPECT_FALSE(LocateTextColumn(column, CRect(0, 0, 100, 100), spread, area)) << "a frame on no spread";

    document.GetSpread(0)->GetTopLayer()->AppendChild(owned.release());
    frame->Transform(O2DLtTranslate(5000, 7000));
    ASSERT_TRUE(LocateTextColumn(column, CRect(10, 20, 110, 220), spread, area));
    EXPECT_EQ(spread, document.GetSpread(0));
    const CRect placed = frame->GetTotalTransform().Applied(CRect(10, 20, 110, 220)).Normalized();
    EXPECT_EQ(area, placed);
    EXPECT_NE(area, CRect(10, 20, 110, 220)) << "the frame's move applies";

    // The document sends the column's redraw to its views once it knows where it lies.
    EXPECT_FALSE(document.OnTextDrawEvent(column, CRect(0, 0, 10, 10)));
    InstallDocumentServices(document);
    EXPECT_TRUE(document.OnTextDrawEvent(column, CRect(0, 0, 10, 10)));
}

TEST(DesignServices, PopupMenusComeFromTheTablesAndKindsWithoutOneGetTheShapesMenu)
{
    const char* root = std::getenv("VT_SOURCE_DIR");
    CommandBarTables tables;
    std::wstring error;
    ASSERT_TRUE(tables.Load(std::filesystem::path(root ? root : ".") / "data" / "commandbars", error));
    std::vector<ViewMenuItem> shapes = PopupMenuItems(tables, L"ShapeObjectPopupMenu");
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes.front().id, 57635u);
    EXPECT_EQ(shapes.front().text, L"Cu&t\tCtrl+X") << "the command's own text";
    EXPECT_NE(ViewMenuItem::Find(shapes, 41159), nullptr);
    const std::vector<ViewMenuItem> logo = PopupMenuItems(tables, L"LogoObjectPopupMenu");
    ASSERT_EQ(logo.size(), shapes.size());
    EXPECT_EQ(logo.front().id, shapes.front().id);
    EXPECT_TRUE(PopupMenuItems(tables, L"NoSuchMenu").empty());
}
