#include "app/gui/KendrelApp.h"
#include "app/settings/AppAttributesMgr.h"
#include "attributes/AppColourSchemeTable.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/tables/AppFillTables.h"
#include "platform/graphics/CRGBColour.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CCommandLineInfo.h"
#include "text/commands/TextCmdHelper.h"
#include "text/gui/FindReplaceHistory.h"
#include "document/core/AppSettingsSource.h"
#include "document/records/KDMRUFontCollection.h"

#include "platform/common/OCUnit.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/story/AutoCorrectEngine.h"
#include "platform/kernel/MemoryManager.h"
#include "platform/system/OCAppRegistry.h"

#include "platform/gui/WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// The application object is the toolkit's application here, started but not run.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment(new KendrelApp()));

TEST(KendrelApp, RegistryLocationsNameTheProduct)
{
    KendrelApp* app = GetKendrelApp();
    ASSERT_NE(app, nullptr);
    app->InitRegistryLocations();
    EXPECT_EQ(app->GetAppName(), "Veltora");
    const std::wstring user = OCAppRegistry::Instance().GetRegistryName(0);
    EXPECT_NE(user.find(L"Software\\"), std::wstring::npos) << std::string(user.begin(), user.end());
    EXPECT_NE(user.find(L"Veltora"), std::wstring::npos);
}

TEST(KendrelApp, UnitsGetTheProgramsPrecisions)
{
    GetKendrelApp()->InitUnitsAndFilters();
    EXPECT_EQ(OCUnit::GetAppUpi(), 72000);
    struct Case {
        int unit;
        bool keepZeros;
        int decimals;
        double step;
    };
    for (const Case& c : {Case{6, false, 2, 1}, Case{1, true, 3, 0.005}, Case{10, true, 3, 0.005},
                          Case{4, false, 1, 1}, Case{20, false, 2, 0.1}}) {
        EXPECT_EQ(OCUnit::GetKeepZeros(c.unit), c.keepZeros) << c.unit;
        EXPECT_EQ(OCUnit::GetDecimals(c.unit), c.decimals) << c.unit;
        EXPECT_DOUBLE_EQ(OCUnit::GetStep(c.unit), c.step) << c.unit;
    }
}

TEST(KendrelApp, SettingsAreSavedOncePerLoad)
{
    KendrelApp* app = GetKendrelApp();
    app->InitRegistryLocations();
    ASSERT_TRUE(OCAppRegistry::Instance().GetRegistry(0)->Set(L"Settings", L"PreviewPages", 3));
    EXPECT_FALSE(app->SaveSettings()); // nothing loaded yet
    app->LoadSettings();
    EXPECT_EQ(app->m_nPreviewPages, 3);
    EXPECT_TRUE(app->m_bSettingsLoaded);
    const auto archive = AppAttributesMgr::GetSettingsFileName();
    EXPECT_TRUE(app->SaveSettings());
    EXPECT_FALSE(app->m_bSettingsLoaded);
    EXPECT_TRUE(std::filesystem::exists(archive)); // the settings manager saved its archive
    std::filesystem::remove(archive);
    EXPECT_FALSE(app->SaveSettings()); // the second call saves nothing
    EXPECT_FALSE(std::filesystem::exists(archive));
    app->LoadSettings();
    EXPECT_TRUE(app->SaveSettings());
}

// The searches of a run are read with the settings and written back on
// every save, the second save of a run included.
TEST(KendrelApp, TheFindHistoryIsReadAndWrittenWithTheSettings)
{
    KendrelApp* app = GetKendrelApp();
    app->InitRegistryLocations();
    OCAppRegistry& registry = OCAppRegistry::Instance();
    OCRegistry& user = *registry.GetRegistry(0);
    const std::wstring misc = registry.GetMiscSection();
    const std::vector<std::uint8_t> stored = FindReplaceHistory::Encode({L"older"});
    ASSERT_TRUE(user.SetBinary(misc, L"FindStrings", stored.data(), stored.size()));
    app->LoadSettings();
    EXPECT_EQ(FindReplaceHistory::Instance().GetFind(), (std::vector<std::wstring> {L"older"}));
    FindReplaceHistory::Instance().AddFind(L"newer");
    EXPECT_TRUE(app->SaveSettings());
    FindReplaceHistory::Instance().AddReplace(L"after");
    EXPECT_FALSE(app->SaveSettings());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(user.Get(misc, L"FindStrings", bytes));
    EXPECT_EQ(FindReplaceHistory::Decode(bytes), (std::vector<std::wstring> {L"newer", L"older"}));
    ASSERT_TRUE(user.Get(misc, L"ReplaceStrings", bytes));
    EXPECT_EQ(FindReplaceHistory::Decode(bytes), (std::vector<std::wstring> {L"after"}));
    FindReplaceHistory::Instance().Clear();
    user.DeleteValue(misc, L"FindStrings");
    user.DeleteValue(misc, L"ReplaceStrings");
}

// At start-up the lower half of the stored recent fonts weighs less than
// this run's uses; at exit the ones this run did not use are gone.
TEST(KendrelApp, RecentFontsUnusedInARunLeaveTheStoredListAtExit)
{
    KendrelApp* app = GetKendrelApp();
    app->InitRegistryLocations();
    app->LoadSettings();
    OCRegistry& user = *OCAppRegistry::Instance().GetRegistry(0);
    const int count = GetAppSettingInt(L"FontList MRU Count", 10);
    ASSERT_EQ(count, 10);
    std::wstring stored;
    for (int i = 0; i < 10; ++i)
        stored += L"Font " + std::to_wstring(i) + L"\n";
    ASSERT_TRUE(user.Set(KDMRUFontCollection::kSection, KDMRUFontCollection::kValue, std::wstring_view(stored)));

    app->CreateRecentFonts();
    KDMRUFontCollection* fonts = KDMRUFontCollection::GetApp();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->GetFonts().size(), 10u);
    EXPECT_EQ(fonts->GetWeights(), (std::vector<int>{50, 50, 50, 50, 50, 10, 10, 10, 10, 10}));
    // Text given a font of the lower half, and a new one, in this run.
    ASSERT_TRUE(TextCmdHelper::FontApplied);
    TextCmdHelper::FontApplied(L"Font 8");
    TextCmdHelper::FontApplied(L"Fresh");
    app->ReleaseRecentFonts();
    EXPECT_EQ(KDMRUFontCollection::GetApp(), nullptr);
    EXPECT_FALSE(TextCmdHelper::FontApplied);

    KDMRUFontCollection next;
    next.SetMaxCount(10);
    next.Load(user);
    std::vector<std::wstring> kept = next.GetFonts();
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::wstring>{L"Font 0", L"Font 1", L"Font 2", L"Font 3", L"Font 4", L"Font 8",
                                               L"Fresh"}));
    user.DeleteValue(KDMRUFontCollection::kSection, KDMRUFontCollection::kValue);
    app->SaveSettings();
}

// The colour palette the user changed in this run is kept with the settings.
TEST(KendrelApp, SavingTheSettingsSavesTheUsedFillGalleries)
{
    KendrelApp* app = GetKendrelApp();
    app->InitRegistryLocations();
    AppFillTableSolid& palette = AppFillTableSolid::GetInstance();
    palette.LoadContents();
    const auto file = palette.GetTableFileName();
    ASSERT_FALSE(file.empty());
    std::filesystem::remove(file);
    app->LoadSettings();
    EXPECT_TRUE(app->SaveSettings());
    EXPECT_TRUE(std::filesystem::exists(file));
}

// A scheme the user saved to the library in this run is in its file after
// shut-down, and the next run's library reads it.
TEST(KendrelApp, SavingTheSettingsSavesTheColourSchemeLibrary)
{
    RegisterAttributeClasses();
    KendrelApp* app = GetKendrelApp();
    app->InitRegistryLocations();
    AppColourSchemeTable& library = AppColourSchemeTable::GetInstance();
    const auto file = library.GetConfigurationFile();
    ASSERT_FALSE(file.empty());
    std::filesystem::remove(file);
    Kernel::CPtr<ColourScheme> saved(new ColourScheme);
    saved->SetName(L"Saved At Exit");
    saved->SetColour(0, OrvelGDI::CRGBColour(0x123456));
    library.Append(*saved);
    app->LoadSettings();
    EXPECT_TRUE(app->SaveSettings());
    library.RemoveAt(library.FindByName(L"Saved At Exit"));

    AppColourSchemeTable nextRun(file);
    const int index = nextRun.FindByName(L"Saved At Exit");
    ASSERT_GE(index, 0);
    EXPECT_EQ(nextRun.GetAt(index)->GetColour(0)->GetUntintedRGB(), 0x123456u);
}

// The user's auto-correct list is read with the settings and written back
// with them.
TEST(KendrelApp, TheAutoCorrectListIsReadAndWrittenWithTheSettings)
{
    KendrelApp* app = GetKendrelApp();
    app->InitRegistryLocations();
    const auto file = OCAppUserFile::Instance().GetUserFolderName(L"Languages", true) / "AutoCorrect.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "zzq\tsleepy\n";
    Story::AutoCorrectReplacementMap& map = Story::AutoCorrectReplacementMap::Get();
    app->LoadSettings();
    std::wstring replacement;
    ASSERT_TRUE(map.Lookup(L"zzq", replacement));
    EXPECT_EQ(replacement, L"sleepy");

    map.Set(L"qqk", L"quick");
    EXPECT_TRUE(app->SaveSettings());
    std::ifstream in(file, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("qqk\tquick\n"), std::string::npos);
    EXPECT_NE(saved.find("zzq\tsleepy\n"), std::string::npos);
    map.Remove(L"qqk");
    map.Remove(L"zzq");
    std::filesystem::remove(file);
}

// The "Wizard" switch starts template authoring, which the text commands
// (and documents) follow; a plain start leaves it off.
TEST(KendrelApp, TheWizardSwitchTurnsOnTemplateAuthoring)
{
    KendrelApp* app = GetKendrelApp();
    for (bool wizard : {true, false}) {
        CCustomCommandLineInfo info;
        ParseCommandLine(info, wizard ? std::vector<std::wstring>{L"-Wizard"} : std::vector<std::wstring>{});
        app->ApplyStartModes(info);
        EXPECT_EQ(TextCmdHelper::TemplateAuthoring, wizard);
        EXPECT_EQ(app->m_bWizardMode, wizard);
    }
}

} // namespace

namespace {

// A cache entry of a given size that counts being asked to let go.
struct Held : MemoryManager::IDisposable {
    explicit Held(size_t bytes) : size(bytes) { MemoryManager::Touch(this); }
    void Dispose() override
    {
        ++disposed;
        size = 0;
    }
    size_t GetSize() const override { return size; }
    size_t size;
    int disposed = 0;
};

} // namespace

TEST(KendrelApp, AnIdleRoundWithoutDocumentWorkTrimsTheCachesBackUnderTheCap)
{
    MemoryManager::SetMemoryCap(1000);
    Held older(800);
    Held newer(800);
    IdleScheduler idle(GetKendrelApp()->MakeIdlePasses());
    idle.OnIdle(1);
    EXPECT_EQ(older.disposed, 1) << "the least recently used gives way";
    EXPECT_EQ(newer.disposed, 0);
    EXPECT_LE(MemoryManager::GetMemoryUsage(), 1000u);
    MemoryManager::SetMemoryCap(0);
}
