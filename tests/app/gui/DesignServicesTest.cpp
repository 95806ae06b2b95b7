// What start-up installs for the tools and the Tools menu: the decoration
// tool's picture question, the Save Default Settings dialog and what its
// boxes save.
#include "app/gui/DesignServices.h"
#include "app/gui/SaveDefaultsDlg.h"
#include "app/settings/AppAttributesMgr.h"
#include "app/startup/StartupRegistrations.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/config/OCAttributesMgr.h"

#include <gtest/gtest.h>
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
