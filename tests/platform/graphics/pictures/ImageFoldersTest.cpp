#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/pictures/ImageFolders.h"
#include "platform/system/OCAppRegistry.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
namespace fs = std::filesystem;

namespace {

// A shipped data folder and settings of the test's own, undone afterwards.
class ImageFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("VT_DATA_DIR");
        m_oldData = old ? old : "";
        m_hadData = old != nullptr;
        fs::create_directories(dir / "data" / "wizardimages");
        setenv("VT_DATA_DIR", (dir / "data").c_str(), 1);
    }
    void TearDown() override
    {
        if (m_hadData)
            setenv("VT_DATA_DIR", m_oldData.c_str(), 1);
        else
            unsetenv("VT_DATA_DIR");
        OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
        settings->DeleteKey(L"Directories");
    }
    static void Touch(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        vt::test::WriteFileBytes(path, "x");
    }
    static void SetSetting(const wchar_t* section, const wchar_t* name, const fs::path& value)
    {
        ASSERT_TRUE(OCAppRegistry::Instance().GetRegistry(0)->Set(section, name, OCFromPath(value)));
    }

    vt::test::TempDir dir;

private:
    std::string m_oldData;
    bool m_hadData = false;
};

} // namespace

TEST_F(ImageFoldersTest, WizardImagesAreFoundByFileNameOnlyAndInsideTheirFolders)
{
    Touch(dir / "data" / "wizardimages" / "photo.png");
    Touch(dir / "extra" / "other.png");
    Touch(dir / "ignored" / "ignored.png");
    Touch(dir / "secret.png");
    fs::create_symlink(dir / "secret.png", dir / "data" / "wizardimages" / "link.png");
    SetSetting(L"Directories\\WizardImagesDir", L"PATH1", dir / "extra");
    SetSetting(L"Directories\\WizardImagesDir", L"Other", dir / "ignored");
    // A relative setting names nothing, even when the working folder has it.
    SetSetting(L"Directories\\WizardImagesDir", L"Path2", "relative");
    Touch(dir / "relative" / "cwd.png");
    const fs::path oldWorkingFolder = fs::current_path();
    fs::current_path(dir.Path());

    struct Case {
        std::string name;
        fs::path expected; // empty: not found, name unchanged
    } cases[] = {
        {"C:\\Documents\\Site\\photo.png", dir / "data" / "wizardimages" / "photo.png"},
        {"/home/someone/pictures/other.png", dir / "extra" / "other.png"},
        {"photo.png", dir / "data" / "wizardimages" / "photo.png"},
        {"ignored.png", {}},
        {"cwd.png", {}},
        {"../secret.png", {}},
        {"..\\..\\secret.png", {}},
        {"link.png", {}},
        {"..", {}},
        {"pictures/", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        fs::path name = c.name;
        EXPECT_EQ(DocResource::LocateInWizardImages(name), !c.expected.empty()) << c.name;
        EXPECT_EQ(name, c.expected.empty() ? fs::path(c.name) : c.expected) << c.name;
    }
    fs::current_path(oldWorkingFolder);
}

TEST_F(ImageFoldersTest, ResourceImagesAreSearchedInEveryFolderBelowTheSetting)
{
    Touch(dir / "res" / "a" / "b" / "deep.png");
    Touch(dir / "res" / "top.png");
    Touch(dir / "outside" / "far.png");
    fs::create_directory_symlink(dir / "outside", dir / "res" / "a" / "out");
    fs::create_directory_symlink(dir / "res", dir / "res" / "a" / "b" / "loop");
    SetSetting(L"Directories", L"ResourceImages", dir / "res");

    fs::path deep = "X:\\old\\deep.png";
    EXPECT_TRUE(DocResource::LocateInResourceImages(deep));
    EXPECT_EQ(deep, dir / "res" / "a" / "b" / "deep.png");
    fs::path top = "top.png";
    EXPECT_TRUE(DocResource::LocateInResourceImages(top));
    EXPECT_EQ(top, dir / "res" / "top.png");
    // The tree is listed once; a file gone since is not answered.
    fs::remove(dir / "res" / "top.png");
    top = "top.png";
    EXPECT_FALSE(DocResource::LocateInResourceImages(top));
    // A link to a folder outside the tree is not followed.
    fs::path far = "far.png";
    EXPECT_FALSE(DocResource::LocateInResourceImages(far));
    EXPECT_EQ(far, fs::path("far.png"));
}

TEST_F(ImageFoldersTest, MissingLinkedFileIsFoundByTheLastPartOfAForeignName)
{
    Touch(dir / "moved" / "photo.png");
    DocResource resource;
    resource.SetFileName("C:\\Users\\someone\\photo.png");
    EXPECT_TRUE(resource.LocateResource({dir / "elsewhere", dir / "moved"}));
    EXPECT_EQ(resource.GetFileName(), dir / "moved" / "photo.png");

    // Without a match in the given folders, the wizard pictures are next.
    Touch(dir / "data" / "wizardimages" / "shipped.png");
    resource.SetFileName("/gone/shipped.png");
    EXPECT_TRUE(resource.LocateResource({dir / "moved"}));
    EXPECT_EQ(resource.GetFileName(), dir / "data" / "wizardimages" / "shipped.png");

    resource.SetFileName("/gone/nowhere.png");
    EXPECT_FALSE(resource.LocateResource({dir / "moved"}));
}
