// The file dialog for document and template names: a type switch while
// saving follows with the name's extension and the folder.
#include "app/gui/DocSaveDlg.h"
#include "platform/gui/WxTestEnvironment.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Folders {
    vt::test::TempDir dir;
    fs::path documents = dir / "sites";
    fs::path templates = dir / "kept templates";
    fs::path userTemplates = dir / "My Templates";
    Folders()
    {
        fs::create_directories(documents);
        fs::create_directories(templates);
        fs::create_directories(userTemplates);
    }
};

DocSaveDlg::Setup SaveSetup(const Folders& folders, const fs::path& templateFolder)
{
    DocSaveDlg::Setup setup;
    setup.filters = {{L"Sites (*.vtp)", L"*.vtp"}, {L"Templates (*.vtx)", L"*.vtx"}, {L"All Files (*)", L"*"}};
    setup.defaultExt = L"vtp";
    setup.defaultFile = L"site.vtp";
    setup.initialFolder = folders.documents;
    setup.documentFolder = folders.documents;
    setup.templateFolder = templateFolder;
    setup.userTemplates = folders.userTemplates;
    return setup;
}

} // namespace

TEST(DocSaveDlg, SwitchingToTemplatesSwapsTheExtensionAndFolderAndSwitchingBackReturns)
{
    struct Case {
        const char* what;
        bool keptTemplateFolder;
    };
    for (const Case& c : {Case{"a template folder of its own", true}, Case{"the user's templates folder", false}}) {
        SCOPED_TRACE(c.what);
        Folders folders;
        DocSaveDlg dialog(nullptr, "Save As", SaveSetup(folders, c.keptTemplateFolder ? folders.templates : fs::path()),
                          nullptr);
        ASSERT_EQ(dialog.GetFileName(), "site.vtp");
        ASSERT_EQ(dialog.GetDirectory(), folders.documents);

        dialog.SelectType(1);
        EXPECT_EQ(dialog.GetFileName(), "site.vtx");
        EXPECT_EQ(dialog.GetDirectory(), c.keptTemplateFolder ? folders.templates : folders.userTemplates);

        dialog.SelectType(2);
        EXPECT_EQ(dialog.GetFileName(), "site.vtx") << "a type without an extension leaves the name";
        EXPECT_EQ(dialog.GetDirectory(), c.keptTemplateFolder ? folders.templates : folders.userTemplates)
            << "and the folder of the name's kind";

        dialog.SelectType(0);
        EXPECT_EQ(dialog.GetFileName(), "site.vtp");
        EXPECT_EQ(dialog.GetDirectory(), folders.documents);
        EXPECT_EQ(dialog.GetPath(), folders.documents / "site.vtp");
    }
}

TEST(DocSaveDlg, ABareNameTakesTheTypesExtensionAndOkRemembersTheFolder)
{
    Folders folders;
    OCRegistry settings(L"Test", {folders.dir / "user.conf"}, false);
    DocSaveDlg::Setup setup = SaveSetup(folders, folders.templates);
    setup.overwritePrompt = true;
    DocSaveDlg dialog(nullptr, "Save As", setup, &settings);
    dialog.SetFileName("plain");
    EXPECT_EQ(dialog.GetPath(), folders.documents / "plain.vtp");
    dialog.SetFileName("plain.");
    EXPECT_EQ(dialog.GetPath(), folders.documents / "plain.vtp");
    dialog.SelectType(2);
    dialog.SetFileName("notes");
    EXPECT_EQ(dialog.GetPath(), folders.documents / "notes.vtp") << "without a type extension the default one";

    dialog.SelectType(0);
    dialog.SetFileName("plain");
    dialog.CallAfter([&dialog] {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog.ProcessWindowEvent(ok);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(fs::path(settings.GetString(L"", L"File Save Location")), folders.documents / "");
}

TEST(DocSaveDlg, AnOpenTakesTheChosenFileAsItIs)
{
    Folders folders;
    DocSaveDlg::Setup setup = SaveSetup(folders, folders.templates);
    setup.isOpen = true;
    setup.defaultFile = L"";
    std::ofstream(folders.documents / "site.vtp") << "x";
    DocSaveDlg dialog(nullptr, "Open", setup, nullptr);
    dialog.SetFileName("site.vtp");
    EXPECT_EQ(dialog.GetPath(), folders.documents / "site.vtp");
}
