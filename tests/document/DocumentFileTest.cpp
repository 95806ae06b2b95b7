#include "DocumentFileSupport.h"

#include "document/RegisterDocumentClasses.h"
#include "document/core/IDocModel.h"
#include "document/LayerInfo.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/common/OCAutoSave.h"
#include "platform/common/cmd/OCCmd.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCBinaryProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/system/OCAppRegistry.h"
#include "support/ScopedAppSettings.h"
#include "support/TempDir.h"
#include "visitors/InfoVisitor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fs = std::filesystem;
using vt::test::BuildSite;
using vt::test::RecordingPrompt;

namespace {

class DocumentFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
    }

    static void ExpectSameSpreads(KendrelDoc& a, KendrelDoc& b)
    {
        ASSERT_EQ(a.GetSpreadCount(), b.GetSpreadCount());
        ASSERT_EQ(a.GetMasterSpreadCount(), b.GetMasterSpreadCount());
        for (int i = 0; i < a.GetSpreadCount(); ++i)
            EXPECT_TRUE(a.GetSpread(i)->IsSameAs(*b.GetSpread(i), 0)) << "spread " << i;
        for (int i = 0; i < a.GetMasterSpreadCount(); ++i)
            EXPECT_TRUE(a.GetMasterSpread(i)->IsSameAs(*b.GetMasterSpread(i), 0)) << "master " << i;
    }

    std::set<fs::path> Listing() const
    {
        std::set<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(dir.Path()))
            files.insert(e.path());
        return files;
    }

    static std::map<std::string, std::string> Entries(const fs::path& package)
    {
        std::map<std::string, std::string> entries;
        OCCompressionArchive archive;
        if (!archive.OpenArchive(package))
            return entries;
        for (const std::string& name : archive.ListEntries())
            archive.Extract(entries[name], name);
        archive.CloseArchive();
        return entries;
    }

    vt::test::TempDir dir;
    RecordingPrompt prompt;
};

TEST_F(DocumentFile, ANewDocumentHasOnePageAndTheSiteDefaults)
{
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.GetSpreadCount(), 1);
    EXPECT_EQ(doc.GetSpread(0)->GetPageCount(), 1);
    EXPECT_EQ(doc.GetDocModel()->GetPageCount(), 1);
    const SiteSettings& site = doc.GetSiteSettings();
    EXPECT_EQ(site.pageFileExt, L"html");
    EXPECT_EQ(site.codePage, 65001u);
    EXPECT_EQ(site.searchEngineFlags, 496);
    EXPECT_EQ(site.sitemapFrequency, 4);
    EXPECT_EQ(site.sitemapPriority, 5);
    EXPECT_EQ(site.ftpPort, -1);
    EXPECT_TRUE(site.webGeneratorTag && site.writeByteOrderMark && site.warnAboutUpperCaseFileNames &&
                site.writeWbrTag);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_EQ(doc.GetOpenKind(), KendrelDoc::OPEN_PACKAGE);
    EXPECT_TRUE(doc.GetSignature().IsValid());
    ASSERT_NE(doc.GetAutoSave(), nullptr) << "a site document keeps automatic copies";
    EXPECT_EQ(KendrelDoc(3).GetAutoSave(), nullptr);
}

TEST_F(DocumentFile, PagesObjectsAndSettingsSurviveSaveCloseAndReopen)
{
    const fs::path path = dir / "site.vtp";
    KendrelDoc doc;
    BuildSite(doc, 3, 4);
    doc.GetSiteSettings().siteName = L"Ünïcode & <site>";
    doc.GetSiteSettings().ftpInDocument = true;
    doc.GetSiteSettings().ftpServer = L"ftp.example.org";
    doc.GetSiteSettings().codePage = 1252;
    doc.GetNextNameNumber(L"Picture");
    doc.GetNextNameNumber(L"Picture");
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(prompt.messages.empty());

    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path)) << (prompt.messages.empty() ? "" : std::string(prompt.messages[0].begin(), prompt.messages[0].end()));
    ExpectSameSpreads(doc, back);
    EXPECT_EQ(back.GetSpread(1)->GetPage(0)->GetMasterSpread(), back.GetMasterSpread(0))
        << "the page shows the reopened master";
    EXPECT_EQ(back.GetSiteSettings(), doc.GetSiteSettings());
    EXPECT_EQ(back.GetNextNameNumber(L"Picture"), 3);
    EXPECT_EQ(back.GetTitle(), L"site.vtp");
    EXPECT_EQ(back.GetPathName(), path);
    EXPECT_FALSE(back.IsModified());
    EXPECT_TRUE(back.IsLoadedCleanly());
    EXPECT_EQ(back.GetSignature().GetLastSaver(), DocSignature::CurrentSaver());
    EXPECT_EQ(back.GetSummaryInfo().pageCount, 3);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(DocumentFile, TemplateKeysOfTheSiteAndItsMastersSurviveReopening)
{
    const fs::path path = dir / "keys.vtp";
    KendrelDoc doc;
    BuildSite(doc, 2, 0);
    ASSERT_GE(doc.GetMasterSpreadCount(), 1);
    doc.SetSiteTemplateKey(L"USER_TEMPL%Shop/shop.vtp");
    doc.GetMasterSpread(0)->SetTemplateKey(L"USER_TEMPL%Shop/shop.vtp_1_m");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_EQ(back.GetSiteTemplateKey(), L"USER_TEMPL%Shop/shop.vtp");
    EXPECT_EQ(back.GetMasterSpread(0)->GetTemplateKey(), L"USER_TEMPL%Shop/shop.vtp_1_m");
    EXPECT_EQ(back.GetSpread(0)->GetTemplateKey(), L"") << "a spread without a key reads none";

    // A key taken off again is not left in the file.
    back.GetMasterSpread(0)->SetTemplateKey(L"");
    ASSERT_TRUE(back.OnSaveDocument(dir / "cleared.vtp"));
    KendrelDoc again;
    ASSERT_TRUE(again.OnOpenDocument(dir / "cleared.vtp"));
    EXPECT_EQ(again.GetMasterSpread(0)->GetTemplateKey(), L"");
}

// Read back, a page's plain layers come together in its primary layer (the
// objects below it first, those above it last) and groups left without
// children go; the object count the file recorded is checked before that.
TEST_F(DocumentFile, ReadingMergesPlainLayersAndDropsEmptyObjects)
{
    const fs::path path = dir / "layers.vtp";
    KendrelDoc doc;
    BuildSite(doc, 1, 2);
    Spread* page = doc.GetSpread(0);
    Layer* primary = page->GetTopLayer();
    primary->GetInfo()->SetPrimary(true);
    auto* above = new Layer(std::make_shared<LayerInfo>(L"Above"));
    page->AppendChild(above);
    auto* inAbove = new BitmapObject();
    above->AppendChild(inAbove);
    primary->AppendChild(new GroupObject()); // empty
    ASSERT_TRUE(doc.OnSaveDocument(path));

    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_TRUE(back.IsLoadedCleanly()) << "no warning of objects lost";
    Spread* read = back.GetSpread(0);
    int plainLayers = 0;
    for (Layer* l = read->GetFirstLayer(); l; l = read->GetNextLayer(l))
        plainLayers += l->HasPageItems() ? 0 : 1;
    EXPECT_EQ(plainLayers, 1);
    Layer* merged = read->GetTopLayer();
    ASSERT_NE(merged, nullptr);
    int pictures = 0, groups = 0;
    for (Tree* c = merged->GetFirstChild(); c; c = c->GetNextSibling()) {
        pictures += dynamic_cast<BitmapObject*>(c) ? 1 : 0;
        groups += dynamic_cast<GroupObject*>(c) ? 1 : 0;
    }
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(groups, 0);
    EXPECT_NE(dynamic_cast<BitmapObject*>(merged->GetLastChild()), nullptr) << "the upper layer's object on top";
}

TEST_F(DocumentFile, TheSaveDefaultsFormWritesEveryKey)
{
    KendrelDoc doc;
    doc.OnNewDocument();
    doc.GetSiteSettings().ftpInDocument = true;
    auto session = OCClassPropertySession::Create();
    session->SetSaveDefaults(true);
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(bag, 0));
    for (const wchar_t* key :
         {L"WizardSavedPrevious", L"IsTemplateDocument", L"IsWizardDocument", L"ModelType", L"ModelSubType",
          L"WebSiteDescription", L"WebSiteSearchWords", L"WebPageFileExt", L"WebSiteAnalytics",
          L"WebSiteAnalyticsType", L"WebSiteAnalyticsName", L"WebSiteAnalyticsHash", L"WebSiteAnalyticsFrag",
          L"WebSiteFTPInfoINDOC", L"WebSiteFTPInfoPORT", L"WebSiteFTPInfoSERVER", L"WebSiteFTPInfoSUBFOLDER",
          L"WebSiteFTPInfoUSERNAME", L"WebSiteFTPInfoTRANSFERTYPE", L"WebSiteFTPInfoHTTPURL",
          L"WebSiteFTPInfoPASSIVE", L"WebSiteFTPInfoFRIENDLYNAME", L"TableNameId", L"Palette", L"SiteName",
          L"SiteBaseUrl", L"ForceAbsoluteLinks", L"AbsoluteImageLinks", L"WebAuthor", L"WebCopyright",
          L"WebDateExport", L"WebGeneratorTag", L"WebLanguage", L"CodePage", L"WriteByteOrderMark",
          L"WriteIdObject", L"WriteIdRow", L"WriteIdCell", L"WarnAboutUpperCaseFileNames",
          L"RemoveSymbolsFromResFileNames", L"RemoveSpacesFromResFileNames", L"MakeResFileNamesLowerCase",
          L"OvwColourOverride", L"WriteWBRtag", L"WebSearchEngineFlags", L"SitemapFrequencyOption",
          L"SitemapPriorityOption", L"LastInitTemplate", L"LastPublishFolder", L"LastFTPAccount", L"WebSiteURL",
          L"WebSiteViewURL", L"WebSiteBrowser", L"BackupDocument", L"LocalWebUrl", L"InitFromTemplate",
          L"CurrentBusinessSet"})
        EXPECT_TRUE(bag->HasAttribute(key)) << std::string(key, key + std::wcslen(key));
    EXPECT_NE(bag->GetChild(L"CurrentDocModel"), nullptr);
    EXPECT_NE(bag->GetChild(L"TypeCounts"), nullptr);

    // The plain form writes what differs from the defaults and nothing else.
    auto plain = OCClassPropertySession::Create();
    IClassProperty* small = plain->GetFork(L"document", true);
    KendrelDoc fresh;
    fresh.OnNewDocument();
    fresh.SavePropertyBag(small, 0);
    EXPECT_FALSE(small->HasAttribute(L"CodePage"));
    EXPECT_TRUE(small->HasAttribute(L"WizardSavedPrevious")) << "outside wizard mode it is true, not its default";
}

// In the wizard mode the template's asset pack is written (not the empty
// GUID) and the user-detail set is not; a file without a set takes the
// user's current one from the registry.
TEST_F(DocumentFile, TheTemplatePackAndTheUserDetailSetFollowTheMode)
{
    ASSERT_TRUE(OCAppRegistry::Instance().InitInstance(L"Software\\Test", L"Software\\Test\\Common", L"Veltora",
                                                       L"1.0", L"Misc"));
    ASSERT_TRUE(OCAppRegistry::Instance().GetRegistry(0)->Set(L"Settings", L"CurrentUserDetailSet", L"Office"));
    const wchar_t* const pack = L"{12345678-9ABC-DEF0-1234-56789ABCDEF0}";
    KendrelDoc doc;
    doc.OnNewDocument();
    doc.GetSiteSettings().templateLoadPackGuid = pack;
    doc.GetSiteSettings().currentBusinessSet = L"Home";
    KendrelDoc::SetApplicationModes(true, false);
    auto session = OCClassPropertySession::Create();
    IClassProperty* wizard = session->GetFork(L"document", true);
    doc.SavePropertyBag(wizard, 0);
    doc.GetSiteSettings().templateLoadPackGuid = L"{00000000-0000-0000-0000-000000000000}";
    auto emptySession = OCClassPropertySession::Create();
    IClassProperty* emptyPack = emptySession->GetFork(L"document", true);
    doc.SavePropertyBag(emptyPack, 0);
    KendrelDoc::SetApplicationModes(false, false);
    EXPECT_FALSE(emptyPack->HasAttribute(L"TemplateLoadPackGuid"));
    EXPECT_FALSE(wizard->HasAttribute(L"CurrentBusinessSet"));

    KendrelDoc back;
    back.OnNewDocument();
    ASSERT_TRUE(back.LoadPropertyBag(wizard, 0));
    EXPECT_EQ(back.GetSiteSettings().templateLoadPackGuid, pack);
    EXPECT_EQ(back.GetSiteSettings().currentBusinessSet, L"Office");

    auto plain = OCClassPropertySession::Create();
    IClassProperty* outside = plain->GetFork(L"document", true);
    doc.SavePropertyBag(outside, 0);
    EXPECT_FALSE(outside->HasAttribute(L"TemplateLoadPackGuid")) << "outside the wizard mode";
    KendrelDoc again;
    again.OnNewDocument();
    ASSERT_TRUE(again.LoadPropertyBag(outside, 0));
    EXPECT_EQ(again.GetSiteSettings().currentBusinessSet, L"Home");
    OCAppRegistry::Instance().GetRegistry(0)->Set(L"Settings", L"CurrentUserDetailSet", L"");
}

TEST_F(DocumentFile, DamagedOrForeignPackagesAreRefusedWithTheirMessage)
{
    const fs::path good = dir / "good.vtp";
    {
        KendrelDoc doc;
        BuildSite(doc, 2, 2);
        ASSERT_TRUE(doc.OnSaveDocument(good));
    }
    const std::string goodBytes = vt::test::ReadFileBytes(good);
    // A copy of the good package with one entry replaced (or removed).
    auto variant = [&](const std::string& name, const std::string& entry, const std::string* text) {
        const fs::path path = dir / name;
        vt::test::WriteFileBytes(path, goodBytes);
        OCCompressionArchive archive;
        EXPECT_TRUE(archive.OpenArchive(path, true));
        if (text)
            archive.AddFile(entry, std::string_view(*text));
        else
            archive.DeleteFile(entry);
        EXPECT_TRUE(archive.CloseArchive());
        return path;
    };
    auto summaryWith = [&](const std::string& signature) {
        return std::string("<?xml version=\"1.0\"?><summary AppName=\"x\"><DocumentSignature ") + signature +
               "/></summary>";
    };
    const std::string foreign = summaryWith("Signature=\"92000\" Version=\"5000\" ProductId=\"Other Maker Tool\"");
    const std::string newerFamily = summaryWith("Signature=\"92000\" Version=\"1200\" ProductId=\"Old Kendrel\"");
    const std::string needsNewer =
        "<summary><DocumentSignature Signature=\"92000\" Version=\"1650\" MinVersion=\"1700\">"
        "<SaveHistory><Item Value=\"Later Writer 9\"/></SaveHistory></DocumentSignature></summary>";
    const std::string broken = "<summary><unclosed";
    const std::string noModel = "<?xml version=\"1.0\"?><document ModelType=\"Multiple\"/>";

    vt::test::WriteFileBytes(dir / "text.vtp", "just some text\n");
    vt::test::WriteFileBytes(dir / "cut.vtp", goodBytes.substr(0, goodBytes.size() / 2));
    struct Case {
        fs::path path;
        const wchar_t* message;
    } cases[] = {
        {dir / "text.vtp", L"is not a valid"},
        {dir / "cut.vtp", L""},
        {variant("foreign.vtp", "summary.xml", &foreign), L"is not a valid"},
        {variant("newer.vtp", "summary.xml", &newerFamily), L"version 9 or earlier"},
        {variant("minimum.vtp", "summary.xml", &needsNewer), L"three reasons"},
        {variant("nosummary.vtp", "summary.xml", nullptr), L"is not a valid"},
        {variant("damaged.vtp", "summary.xml", &broken), L"is not a valid"},
        {variant("nomodel.vtp", "document.xml", &noModel), L"three reasons"},
        {variant("nodocument.vtp", "document.xml", nullptr), L"three reasons"},
    };
    for (const Case& c : cases) {
        const auto before = Listing();
        prompt.messages.clear();
        KendrelDoc doc;
        doc.OnNewDocument();
        EXPECT_FALSE(doc.OnOpenDocument(c.path)) << c.path;
        ASSERT_EQ(prompt.messages.size(), 1u) << c.path;
        EXPECT_NE(prompt.messages[0].find(c.message), std::wstring::npos)
            << c.path << ": " << std::string(prompt.messages[0].begin(), prompt.messages[0].end());
        EXPECT_EQ(doc.GetSpreadCount(), 0) << "no half-loaded document stays: " << c.path;
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_FALSE(doc.GetFileLock().IsLocked());
        EXPECT_EQ(Listing(), before) << "nothing written by a failed open: " << c.path;
    }
}

TEST_F(DocumentFile, ASecondWriterIsRefusedAndTheFileThereStaysWhole)
{
    const fs::path path = dir / "shared.vtp";
    KendrelDoc first;
    BuildSite(first, 1, 1);
    ASSERT_TRUE(first.OnSaveDocument(path));
    EXPECT_TRUE(first.GetFileLock().IsLocked());
    const std::string saved = vt::test::ReadFileBytes(path);

    KendrelDoc second;
    ASSERT_TRUE(second.OnOpenDocument(path));
    BuildSite(second, 3, 1);
    EXPECT_FALSE(second.DoSave(path, true)) << "the first document holds the file";
    EXPECT_TRUE(prompt.Said(L"may be open already"));
    EXPECT_TRUE(vt::test::ReadFileBytes(path) == saved) << "a failed Save As leaves the file there as it was";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "and no temporary file behind";

    first.DeleteContents(); // closing lets go of the file
    first.GetFileLock().Release();
    EXPECT_TRUE(second.DoSave(path, true));
}

TEST_F(DocumentFile, SavingOverTheOpenedFileKeepsOneBackupWhenAsked)
{
    ScopedAppSettings settings;
    settings.settings.Set(L"Save Preserves Backups", true);
    const fs::path path = dir / "site.vtp";
    {
        KendrelDoc doc;
        BuildSite(doc, 1, 1);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    EXPECT_FALSE(fs::exists(dir / "site.vtp.bak")) << "a new file has nothing to back up";
    const std::string original = vt::test::ReadFileBytes(path);

    KendrelDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    BuildSite(doc, 2, 1);
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(vt::test::ReadFileBytes(dir / "site.vtp.bak") == original);
    const std::string firstSave = vt::test::ReadFileBytes(path);
    BuildSite(doc, 3, 1);
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(vt::test::ReadFileBytes(dir / "site.vtp.bak") == original) << "the second save keeps the first backup";
    EXPECT_TRUE(vt::test::ReadFileBytes(path) != firstSave);

    settings.settings.Set(L"Save Preserves Backups", false);
    KendrelDoc other;
    BuildSite(other, 1, 1);
    const fs::path elsewhere = dir / "other.vtp";
    vt::test::WriteFileBytes(elsewhere, "old");
    ASSERT_TRUE(other.OnSaveDocument(elsewhere));
    EXPECT_FALSE(fs::exists(dir / "other.vtp.bak"));
}

TEST_F(DocumentFile, ABackupFileSaveLeavesTheDocumentNamedAfterAFileThatIsThere)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    doc.SetSaveAsBackupFile(true);
    ASSERT_TRUE(doc.DoSave(dir / "site.vtp", true));
    EXPECT_EQ(doc.GetPathName(), dir / "site.vtp.orvelbackup");
    EXPECT_TRUE(fs::exists(doc.GetPathName()));
    EXPECT_FALSE(fs::exists(dir / "site.vtp")) << "the new file moved to the backup name";

    // Over an existing file the package goes straight to the backup name.
    vt::test::WriteFileBytes(dir / "kept.vtp", "mine");
    ASSERT_TRUE(doc.DoSave(dir / "kept.vtp", true));
    EXPECT_EQ(vt::test::ReadFileBytes(dir / "kept.vtp"), "mine");
    EXPECT_TRUE(fs::exists(dir / "kept.vtp.orvelbackup"));

    // The move cannot happen: the save fails and the document keeps its name.
    fs::create_directories(dir / "blocked.vtp.orvelbackup" / "inside");
    EXPECT_FALSE(doc.DoSave(dir / "blocked.vtp", true));
    EXPECT_TRUE(prompt.Said(L"MoveFile"));
    EXPECT_EQ(doc.GetPathName(), dir / "kept.vtp.orvelbackup");
}

TEST_F(DocumentFile, SaveAsksForANameWhenThereIsNoneAndForAnotherVersionsFile)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    EXPECT_FALSE(doc.DoFileSave()) << "the name dialog was cancelled";
    prompt.saveAs = dir / "named.vtp";
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(doc.GetPathName(), dir / "named.vtp");
    EXPECT_EQ(doc.GetTitle(), L"named.vtp");

    // The file claims an older version: the user chooses a new file.
    doc.GetSignature().SetVersion(1550);
    prompt.overwriteAnswer = DocSignature::kSaveToNewFile;
    prompt.saveAs = dir / "copy.vtp";
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(prompt.Said(L"older version"));
    EXPECT_EQ(doc.GetPathName(), dir / "copy.vtp");

    // Save a Copy As leaves the document where it was.
    ASSERT_TRUE(doc.DoSave(dir / "third.vtp", false));
    EXPECT_TRUE(fs::exists(dir / "third.vtp"));
    EXPECT_EQ(doc.GetPathName(), dir / "copy.vtp");
}

TEST_F(DocumentFile, AnAutomaticCopyIsRecoveredWithItsPathAndStaysModified)
{
    const fs::path path = dir / "work.vtp";
    KendrelDoc doc;
    BuildSite(doc, 2, 3);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::string saved = vt::test::ReadFileBytes(path);
    BuildSite(doc, 4, 2);
    doc.SetPathName(path);
    doc.SetModifiedFlag();
    doc.GetAutoSave()->SetBackupFolder(dir / "copies");
    ASSERT_TRUE(doc.AutoSaveNow());
    EXPECT_TRUE(doc.IsModified()) << "a copy is not a save";
    EXPECT_TRUE(vt::test::ReadFileBytes(path) == saved) << "the document's file is untouched";

    const auto found = OCAutoSave::FindRecoverable(dir / "copies");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].documentPath, path);
    {
        KendrelDoc recovered;
        ASSERT_TRUE(recovered.RecoverFrom(found[0].copy, found[0].documentPath, found[0].title));
        ExpectSameSpreads(doc, recovered);
        EXPECT_EQ(recovered.GetPathName(), path);
        EXPECT_TRUE(recovered.IsModified());
        EXPECT_FALSE(doc.DoFileSave()) << "the recovered document holds the file";
    }
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(OCAutoSave::FindRecoverable(dir / "copies").empty()) << "a save makes the copy go";
}

namespace {

// An edit that changes nothing but the undo history.
class EmptyEdit : public OCCmd {
public:
    void Undo() override {}
    void Redo() override {}
};

} // namespace

TEST_F(DocumentFile, UndoingBackToTheSavedStateLeavesNoCopyDueAndRedoingMakesOneDueAgain)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    doc.SetUndoStack(std::make_unique<OCCmdStack>(10));
    ASSERT_TRUE(doc.OnSaveDocument(dir / "undo.vtp"));
    OCAutoSave& copies = *doc.GetAutoSave();
    const auto later = OCAutoSave::Clock::now() + copies.GetInterval() + std::chrono::seconds(1);
    OCCmdStack& stack = *doc.GetUndoStack();
    stack.AddDo(nullptr, Kernel::CPtr<OCCmd>(new EmptyEdit));
    copies.SetModified(doc.IsModified());
    ASSERT_TRUE(copies.IsDue(later));

    ASSERT_TRUE(stack.Undo());
    doc.OnHint(KendrelDoc::HINT_UNDO_END, nullptr);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(copies.IsDue(later)) << "the saved file holds what the document holds";

    ASSERT_TRUE(stack.Redo());
    doc.OnHint(KendrelDoc::HINT_REDO_END, nullptr);
    EXPECT_TRUE(copies.IsDue(later));
}

TEST_F(DocumentFile, TheTemplatePathStaysInsideItsFolder)
{
    ASSERT_TRUE(OCAppRegistry::Instance().InitInstance(L"Software\\Test", L"Software\\Test\\Common", L"Veltora",
                                                       L"1.0", L"Misc"));
    const fs::path templates = dir / "templates";
    ASSERT_TRUE(OCAppRegistry::Instance().GetRegistry(0)->Set(L"Directories", L"Templates", templates.wstring()));
    KendrelDoc doc;
    struct Case {
        const wchar_t* stored;
        fs::path expected;
    } cases[] = {
        {L"", {}},
        {L"%shop\\home.vtx", {}},                       // no folder key
        {L"UNKNOWN_KEY%home.vtx", {}},                   // a key without a folder
        {L"USER_TEMPL%shop\\home.vtx", templates / "shop/home.vtx"},
        {L"USER_TEMPL%shop/../home.vtx", templates / "home.vtx"},
        {L"USER_TEMPL%../../etc/passwd", {}},            // climbs out
        {L"USER_TEMPL%shop/../../outside.vtx", {}},
        {L"USER_TEMPL%/etc/passwd", {}},                 // absolute
    };
    for (const Case& c : cases) {
        doc.GetSiteSettings().lastInitTemplate = c.stored;
        EXPECT_EQ(doc.GetLastTemplatePath(), c.expected) << std::string(c.stored, c.stored + std::wcslen(c.stored));
    }
}

TEST_F(DocumentFile, FilesAreClassifiedWithoutOpeningThem)
{
    vt::test::WriteFileBytes(dir / "notes.txt", "text\n");
    vt::test::WriteFileBytes(dir / "scan.dat", "%PDF-1.4\n%\xe2\xe3\n1 0 obj\n");
    KendrelDoc doc;
    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnSaveDocument(dir / "site.vtp"));
    struct Case {
        fs::path path;
        int kind;
    } cases[] = {{{}, 4}, {dir / "missing.vtp", 4}, {dir / "notes.txt", 4}, {dir / "scan.dat", 3}, {dir.Path(), 4},
                 {dir / "site.vtp", 4}};
    for (const Case& c : cases)
        EXPECT_EQ(KendrelDoc::GetFileKind(c.path), c.kind) << c.path;
}

TEST_F(DocumentFile, ProductFilesAreKnownByTheirSummary)
{
    KendrelDoc doc;
    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnSaveDocument(dir / "site.vtp"));
    bool extension = false;
    EXPECT_TRUE(KendrelDoc::IsProductDocumentFile(dir / "site.vtp", extension));

    OCCompressionArchive other;
    ASSERT_TRUE(other.CreateArchive(dir / "other.vtp"));
    other.AddFile("summary.xml", std::string_view("<summary Author=\"x\"/>"));
    ASSERT_TRUE(other.CloseArchive());
    EXPECT_FALSE(KendrelDoc::IsProductDocumentFile(dir / "other.vtp", extension));
    EXPECT_TRUE(extension) << "not ours, but named like ours";
    fs::copy_file(dir / "other.vtp", dir / "other.zip");
    EXPECT_FALSE(KendrelDoc::IsProductDocumentFile(dir / "other.zip", extension));
    EXPECT_FALSE(extension);
}

TEST_F(DocumentFile, CarriedFontsTravelWithTheDocumentAndExtractOnlyIntoTheFolder)
{
    KendrelDoc doc;
    doc.OnNewDocument();
    doc.GetFontMap().Embed({L"Good Face", "font bytes 1", false});
    doc.GetFontMap().Embed({L"Licensed Face", "font bytes 2", true});
    ASSERT_TRUE(doc.OnSaveDocument(dir / "fonts.vtp"));
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(dir / "fonts.vtp"));
    ASSERT_NE(back.GetFontMap().GetEmbeddedFont(L"Good Face"), nullptr);
    EXPECT_EQ(back.GetFontMap().GetEmbeddedFont(L"Good Face")->data, "font bytes 1");
    EXPECT_FALSE(back.GetFontMap().IsEmbedded(L"Licensed Face")) << "a restricted licence is never embedded";

    // A fork as a hostile file may write it.
    auto session = OCClassPropertySession::Create();
    IClassProperty* fork = session->GetFork(L"fonts", true);
    struct Font {
        const wchar_t* name;
        bool isProtected;
    };
    for (const Font& f : {Font{L"../../escaped", false}, Font{L"/tmp/absolute", false}, Font{L"Kept", true},
                          Font{L"Good Face", false}}) {
        IClassProperty* font = fork->AddProperty(L"font");
        font->AddProperty(L"logfont");
        font->AddAttribute(L"FullName", CVariant(std::wstring(f.name)));
        if (f.isProtected)
            font->AddAttribute(L"Protected", CVariant(true));
        WriteBinaryProperty(font, L"dataId", L"data", "bytes");
    }
    const fs::path folder = dir / "extract";
    fs::create_directories(folder);
    vt::test::WriteFileBytes(folder / "Good Face.ttf", "already there");
    const auto before = Listing();
    KendrelDoc target;
    EXPECT_EQ(target.LoadEmbeddedFonts(fork, folder), 4);
    std::set<std::string> written;
    for (const auto& e : fs::directory_iterator(folder))
        written.insert(e.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string>{".._.._escaped.ttf", "_tmp_absolute.ttf", "Good Face.ttf"}));
    EXPECT_EQ(vt::test::ReadFileBytes(folder / "Good Face.ttf"), "already there");
    EXPECT_EQ(Listing().size(), before.size() + 2) << "nothing written outside the folder";
}

TEST_F(DocumentFile, AFontFileCarriedUnderTwoFacesIsStoredOnce)
{
    KendrelDoc doc;
    doc.OnNewDocument();
    doc.GetFontMap().Embed({L"Serif", "serif file", false});
    doc.GetFontMap().Embed({L"Serif Greek", "serif file", false});
    doc.GetFontMap().Embed({L"Sans", "sans file", false});
    auto session = OCClassPropertySession::Create();
    IClassProperty* fork = session->GetFork(L"fonts", true);
    doc.WriteFontsFork(fork);
    const std::vector<IClassProperty*> fonts = fork->GetChildren(L"font");
    ASSERT_EQ(fonts.size(), 3u);
    int filesStored = 0;
    std::map<std::wstring, std::wstring> references;
    for (IClassProperty* font : fonts) {
        CVariant v;
        filesStored += font->GetAttribute(L"fontFile", v) ? 1 : 0;
        references[font->GetAttributeStr(L"FullName")] = font->GetAttributeStr(L"data");
    }
    EXPECT_EQ(filesStored, 2) << "the shared file once, the other file once";
    EXPECT_EQ(references[L"Serif Greek"], references[L"Serif"]) << "the second face repeats the first's reference";
    EXPECT_NE(references[L"Sans"], references[L"Serif"]);

    KendrelDoc target;
    EXPECT_EQ(target.LoadEmbeddedFonts(fork, {}), 3);
    for (const auto& [face, bytes] : {std::pair{L"Serif", "serif file"}, {L"Serif Greek", "serif file"},
                                      {L"Sans", "sans file"}}) {
        ASSERT_NE(target.GetFontMap().GetEmbeddedFont(face), nullptr) << face;
        EXPECT_EQ(target.GetFontMap().GetEmbeddedFont(face)->data, bytes) << face;
    }

    // Through a saved package as well.
    ASSERT_TRUE(doc.OnSaveDocument(dir / "shared.vtp"));
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(dir / "shared.vtp"));
    ASSERT_NE(back.GetFontMap().GetEmbeddedFont(L"Serif Greek"), nullptr);
    EXPECT_EQ(back.GetFontMap().GetEmbeddedFont(L"Serif Greek")->data, "serif file");
}

TEST_F(DocumentFile, AFontReferenceOnlyReachesAnEarlierFontFile)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* fork = session->GetFork(L"fonts", true);
    struct Font {
        const wchar_t* name;
        const wchar_t* reference; // null: the font holds its own file
    };
    for (const Font& f : {Font{L"Holder", nullptr}, Font{L"Itself", L"1"}, Font{L"Later", L"3"},
                          Font{L"Last", L"0"}, Font{L"Words", L"zero"}, Font{L"Trailing", L"0x"},
                          Font{L"Negative", L"-1"}}) {
        IClassProperty* font = fork->AddProperty(L"font");
        font->AddProperty(L"logfont");
        font->AddAttribute(L"FullName", CVariant(std::wstring(f.name)));
        if (f.reference)
            font->AddAttribute(L"data", CVariant(std::wstring(f.reference)));
        else
            WriteBinaryProperty(font, L"dataId", L"fontFile", "holder file");
    }
    KendrelDoc target;
    EXPECT_EQ(target.LoadEmbeddedFonts(fork, {}), 2);
    EXPECT_TRUE(target.GetFontMap().IsEmbedded(L"Holder"));
    ASSERT_TRUE(target.GetFontMap().IsEmbedded(L"Last"));
    EXPECT_EQ(target.GetFontMap().GetEmbeddedFont(L"Last")->data, "holder file");
}

TEST_F(DocumentFile, WalkingAndRecomputingEffectsLeaveTheSavedFileAsItWas)
{
    const fs::path first = dir / "first.vtp", second = dir / "second.vtp";
    {
        KendrelDoc doc;
        BuildSite(doc, 3, 2);
        ASSERT_TRUE(doc.OnSaveDocument(first));
    }
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(first));
    InfoVisitor walk(&back, false, false, 0);
    walk.VisitDocument(&back);
    EXPECT_EQ(walk.GetObjectsMet(), back.CountObjects()) << "the walk met every object";
    back.OnHint(KendrelDoc::HINT_RECOMPUTE_EFFECTS, nullptr);
    back.IdleStep(true);
    EXPECT_EQ(back.GetTypedSpread(KendrelDoc::TYPED_PASTEBOARD, false), nullptr) << "looking made no pasteboard";
    EXPECT_EQ(back.GetTypedSpread(KendrelDoc::TYPED_LOGO, false), nullptr);
    ASSERT_TRUE(back.OnSaveDocument(second));
    // The summary records when and by whom the file was saved; every other
    // entry must be the bytes that were there.
    const auto a = Entries(first), b = Entries(second);
    ASSERT_FALSE(a.empty());
    for (const auto& [name, bytes] : a) {
        if (name == "summary.xml")
            continue;
        EXPECT_EQ(b.count(name) ? b.at(name) : "(absent)", bytes) << name;
    }
    EXPECT_EQ(b.size(), a.size());
}

} // namespace
