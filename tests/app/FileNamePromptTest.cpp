#include "app/FileNamePrompt.h"

#include "platform/system/OCAppRegistry.h"

#include <gtest/gtest.h>

namespace {

class FileNamePromptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        user = OCAppRegistry::Instance().GetRegistry(0);
        ASSERT_NE(user, nullptr);
        user->Set(L"Directories", L"vtp", L"");
        user->Set(L"Directories", L"vtx", L"");
        user->Set(L"Directories", L"png", L"");
    }
    FileNamePrompt::Plan Make(const std::wstring& fileName, bool addTemplate = false, bool wizard = false)
    {
        FileNamePrompt::Request request;
        request.fileName = fileName;
        request.addTemplateFilter = addTemplate;
        request.wizardMode = wizard;
        request.typeFilters = {{L"Veltora Document (*.vtp)", L"*.vtp"}, {L"", L"*.none"}};
        return FileNamePrompt::Make(request, user, "/home/u/Documents", "/home/u/.local/share/v/My Templates");
    }
    OCRegistry* user = nullptr;
};

TEST_F(FileNamePromptTest, FolderAndExtensionOfTheProposal)
{
    struct Case {
        std::wstring fileName;
        std::wstring ext, file;
        std::filesystem::path folder;
    };
    const Case cases[] = {
        {L"/srv/sites/shop", L"vtp", L"shop", "/srv/sites/"},       // no extension: the document's
        {L"/srv/sites/shop.vtx", L"vtx", L"shop.vtx", "/srv/sites/"},
        {L"shop.vtp", L"vtp", L"shop.vtp", "/home/u/Documents/"},   // no folder, none remembered
        {L"", L"vtp", L"", "/home/u/Documents/"},
    };
    for (const Case& c : cases) {
        const FileNamePrompt::Plan plan = Make(c.fileName);
        EXPECT_EQ(plan.defaultExt, c.ext);
        EXPECT_EQ(plan.defaultFile, c.file);
        EXPECT_EQ(plan.initialFolder, c.folder);
        EXPECT_EQ(plan.selectedPattern, L"*." + c.ext);
    }
}

TEST_F(FileNamePromptTest, ChosenFoldersAreRememberedPerExtension)
{
    EXPECT_TRUE(FileNamePrompt::Remember(*user, "/work/templates/corporate.vtx"));
    EXPECT_TRUE(FileNamePrompt::Remember(*user, "/work/sites/Club.VTP"));
    EXPECT_FALSE(FileNamePrompt::Remember(*user, "no-extension"));

    // A template lands in the template folder, not the document one.
    FileNamePrompt::Plan plan = Make(L"new.vtx");
    EXPECT_EQ(plan.initialFolder, "/work/templates/");
    EXPECT_EQ(plan.templateFolder, "/work/templates/");
    EXPECT_EQ(plan.documentFolder, "/work/sites/");
    plan = Make(L"club");
    EXPECT_EQ(plan.initialFolder, "/work/sites/");

    // Nothing remembered for templates: the user's template folder.
    user->Set(L"Directories", L"vtx", L"");
    EXPECT_EQ(Make(L"x").templateFolder, "/home/u/.local/share/v/My Templates/");
}

TEST_F(FileNamePromptTest, Filters)
{
    using F = FileNameFilter;
    EXPECT_EQ(Make(L"a").filters, (std::vector<F>{{L"Veltora Document (*.vtp)", L"*.vtp"}, {L"All Files (*)", L"*"}}));
    EXPECT_EQ(Make(L"a", true, true).filters,
              (std::vector<F>{{L"Veltora Document (*.vtp)", L"*.vtp"},
                              {L"Veltora Template (*.vtx)", L"*.vtx"},
                              {L"Zip Archive (*.zip)", L"*.zip"},
                              {L"All Files (*)", L"*"}}));
}

} // namespace
