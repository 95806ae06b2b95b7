// User details: each set in its own file, undo writing the earlier set back,
// set names kept to their folder and failed saves told to the user; the
// fields of the document follow a change and its undo in one step.
#include "../CommandTestDoc.h"

#include "commands/text/UpdateUserDetailsCmd.h"
#include "commands/text/UserDetailsCustomCmd.h"
#include "commands/text/UserDetailsHomeCmd.h"
#include "commands/text/UserDetailsWorkCmd.h"
#include "document/core/IDocumentPrompt.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/GlyphFieldUserDetails.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "text/UserDetailsField.h"
#include "text/userdetails/CustomUserDetails.h"

#include <gtest/gtest.h>

#include <map>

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

namespace {

// Puts a set file back as it was (or removes it) when the test ends.
class KeptFile {
public:
    explicit KeptFile(fs::path file) : m_file(std::move(file))
    {
        std::ifstream in(m_file, std::ios::binary);
        if ((m_had = bool(in)))
            m_text.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~KeptFile()
    {
        if (m_had)
            std::ofstream(m_file, std::ios::binary) << m_text;
        else
            fs::remove(m_file);
        InvalidateHomeUserDetails();
        InvalidateCustomUserDetails();
    }

private:
    fs::path m_file;
    bool m_had = false;
    std::string m_text;
};

} // namespace

TEST(UserDetailsCommands, CustomFieldsChangeAndComeBackWithTheirDefaultLabels)
{
    Messages messages;
    KeptFile kept(CustomUserDetails::GetFile());
    fs::remove(CustomUserDetails::GetFile());
    {
        CustomUserDetails set;
        set.Set(L"Custom2", L"old two");
        set.Set(L"Custom2Label", L"Team");
        set.Set(L"Other", L"kept");
        std::wstring error;
        ASSERT_TRUE(set.Save(error));
        InvalidateCustomUserDetails();
    }
    Kernel::CPtr<UserDetailsCustomCmd> command(new UserDetailsCustomCmd);
    command->SetField(0, L"Shoe size", L"9");
    command->SetField(1, L"Team", L"new two");
    command->SetField(6, L"Out of range", L"x");
    command->SetField(-1, L"Out of range", L"x");
    command->Do();
    EXPECT_TRUE(command->IsSaved());

    struct Row {
        int field;
        const wchar_t* label;
        const wchar_t* value;
    };
    const auto expect = [](std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.field);
            EXPECT_EQ(GetUserDetailsLabel(row.field), row.label);
            EXPECT_EQ(GetUserDetailsValue(row.field), row.value);
        }
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        expect({{22, L"Shoe size", L"9"}, {23, L"Team", L"new two"}, {24, L"Custom3", L""}, {27, L"Custom6", L""},
                {21, L"(Business) Web Site URL", L""}});
        command->Undo();
        expect({{22, L"Custom1", L""}, {23, L"Team", L"old two"}, {24, L"Custom3", L""}});
        command->Redo();
    }
    CustomUserDetails read;
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.Get(L"Other"), L"kept") << "entries the command does not own stay";
    EXPECT_TRUE(messages.said.empty());
}

TEST(UserDetailsCommands, TheDocumentsFieldsFollowAChangeAndItsUndoInOneStep)
{
    Messages messages;
    KeptFile keptHome(HomeUserDetails::GetFile());
    KeptFile keptCustom(CustomUserDetails::GetFile());
    fs::remove(CustomUserDetails::GetFile());
    {
        HomeUserDetails home;
        home.Set(L"UserName", L"Ann Lee");
        std::wstring error;
        ASSERT_TRUE(home.Save(error));
        InvalidateHomeUserDetails();
        InvalidateCustomUserDetails();
    }
    RegisterTextClasses();
    auto root = std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000);
    StoryRootScope scope(root.get());
    vt::test::CmdDoc d{1};
    d.doc.SetStoryRoot(root.get());
    Kernel::CPtr<Story::CStory> story = root->GetFactory()->NewStory();
    root->Append(story.get());
    story->SetText(L"By  of .");
    Kernel::CPtr<GlyphFieldUserDetails> name(new GlyphFieldUserDetails(0));
    Kernel::CPtr<GlyphFieldUserDetails> custom(new GlyphFieldUserDetails(24));
    story->InsertPlaceHolder(3, name.get());
    story->InsertPlaceHolder(7, custom.get());
    ASSERT_EQ(name->Expand(), L"Ann Lee");

    {
        CmdTransaction step;
        step.Open(&d.doc, L"Set User Details");
        step.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new UpdateUserDetailsCmd(&d.doc, 1)));
        Kernel::CPtr<UserDetailsHomeCmd> home(new UserDetailsHomeCmd);
        HomeUserDetails details;
        details.Set(L"UserName", L"Ann Kerr");
        home->SetDetails(details);
        step.DoDocumentCmd(home);
        Kernel::CPtr<UserDetailsCustomCmd> customCmd(new UserDetailsCustomCmd);
        customCmd->SetField(2, L"Club", L"Rovers");
        step.DoDocumentCmd(customCmd);
        step.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new UpdateUserDetailsCmd(&d.doc, 0)));
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(name->Expand(), L"Ann Kerr");
        EXPECT_EQ(custom->Expand(), L"Rovers");
        ASSERT_TRUE(d.Stack().Undo()) << "one undo step for the whole change";
        EXPECT_EQ(name->Expand(), L"Ann Lee") << "undo refreshes the fields from the earlier details";
        EXPECT_EQ(custom->Expand(), L"");
        EXPECT_EQ(d.Stack().GetSize(), 0);
        ASSERT_TRUE(d.Stack().Redo());
    }
    EXPECT_TRUE(messages.said.empty());
}

TEST(UserDetailsCommands, CustomDetailsSeedGlobalVariablesOnlyWhereNoneIsNamedSo)
{
    KeptFile kept(CustomUserDetails::GetFile());
    {
        CustomUserDetails set;
        set.Set(L"Custom1", L"9");
        set.Set(L"Custom1Label", L"Shoe size");
        set.Set(L"Custom2", L"red");
        set.Set(L"Custom2Label", L"Colour");
        set.Set(L"Custom3Label", L"Empty"); // no value: no variable
        std::wstring error;
        ASSERT_TRUE(set.Save(error));
        InvalidateCustomUserDetails();
    }
    GlyphFieldVariableStore store;
    store.Set(L"Colour", L"blue");
    SeedUserDetailsVariables(store);
    EXPECT_EQ(store.GetValues(), (std::map<std::wstring, std::wstring>{{L"Colour", L"blue"}, {L"Shoe size", L"9"}}));
}
