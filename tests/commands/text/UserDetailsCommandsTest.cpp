// User details: each set in its own file, undo writing the earlier set back,
// set names kept to their folder and failed saves told to the user.
#include "commands/text/UserDetailsHomeCmd.h"
#include "commands/text/UserDetailsWorkCmd.h"
#include "document/core/IDocumentPrompt.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Messages : IDocumentPrompt {
    Messages() { SetDocumentPrompt(this); }
    ~Messages() override { SetDocumentPrompt(nullptr); }
    void ShowMessage(const std::wstring& text, Icon) override { said.push_back(text); }
    bool AskRetry(const std::wstring&) override { return false; }
    bool AskYesNo(const std::wstring&) override { return false; }
    int AskYesNoCancel(const std::wstring&) override { return -1; }
    int AskOverwriteVersion(const std::wstring&) override { return 0; }
    bool AskSaveFileName(fs::path&, bool) override { return false; }
    std::vector<std::wstring> said;
};

HomeUserDetails Home(const wchar_t* name)
{
    HomeUserDetails details;
    details.Set(L"Name", name);
    details.Set(L"Address", L"1 Long Road\nSecond line = here\\there");
    return details;
}

} // namespace

TEST(UserDetailsCommands, UndoWritesTheEarlierHomeSetBack)
{
    Messages messages;
    std::wstring error;
    ASSERT_TRUE(Home(L"Before").Save(error)) << std::string(error.begin(), error.end());
    const fs::path file = HomeUserDetails::GetFile();
    EXPECT_EQ(file.filename(), "Default.set");
    EXPECT_EQ(file.parent_path().filename(), "Home");

    Kernel::CPtr<UserDetailsHomeCmd> command(new UserDetailsHomeCmd);
    command->SetDetails(Home(L"After"));
    command->Do();
    HomeUserDetails read;
    ASSERT_TRUE(read.Load());
    EXPECT_TRUE(read == Home(L"After")) << "escaped text reads back as written";
    command->Undo();
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.Get(L"Name"), L"Before");
    command->Redo();
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.Get(L"Name"), L"After");
    EXPECT_TRUE(messages.said.empty());
}

TEST(UserDetailsCommands, ABusinessSetNameNeverLeavesTheSetsFolder)
{
    Messages messages;
    const struct {
        const wchar_t* name;
        bool valid;
    } rows[] = {
        {L"Office", true},       {L"Smith & Sons (UK)", true}, {L"../../evil", false}, {L"a/b", false},
        {L"..", false},          {L"", false},                 {L" padded", false},    {L"back\\slash", false},
        {L"name\nline", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name, row.name + std::wcslen(row.name)));
        EXPECT_EQ(BusinessSetUserDetails::IsValidSetName(row.name), row.valid);
        BusinessSetUserDetails details;
        details.Set(L"Company", L"Acme");
        Kernel::CPtr<UserDetailsWorkCmd> command(new UserDetailsWorkCmd);
        command->SetDetails(details, row.name);
        messages.said.clear();
        command->Do();
        EXPECT_EQ(command->IsSaved(), row.valid);
        EXPECT_EQ(messages.said.size(), row.valid ? 0u : 1u) << "a refused name is told, not silently dropped";
        if (row.valid) {
            const fs::path file = BusinessSetUserDetails::GetFile(row.name);
            EXPECT_EQ(file.parent_path(), UserDetailsSet::GetFolder() / "Business");
            EXPECT_TRUE(fs::exists(file));
        }
    }
    EXPECT_FALSE(fs::exists(UserDetailsSet::GetFolder().parent_path().parent_path() / "evil.set"));
}

TEST(UserDetailsCommands, AFailedSaveIsToldAndLeavesTheEarlierSet)
{
    Messages messages;
    BusinessSetUserDetails details;
    details.Set(L"Company", L"Acme");
    std::wstring error;
    ASSERT_TRUE(details.Save(L"Kept", error));
    // A folder where the file should be: the rename over it fails.
    fs::create_directories(BusinessSetUserDetails::GetFile(L"Blocked"));
    Kernel::CPtr<UserDetailsWorkCmd> command(new UserDetailsWorkCmd);
    command->SetDetails(details, L"Blocked");
    command->Do();
    EXPECT_FALSE(command->IsSaved());
    ASSERT_EQ(messages.said.size(), 1u);
    EXPECT_NE(messages.said[0].find(L"could not be saved"), std::wstring::npos);
    BusinessSetUserDetails kept;
    EXPECT_TRUE(kept.Load(L"Kept"));
    EXPECT_EQ(kept.Get(L"Company"), L"Acme");
}
