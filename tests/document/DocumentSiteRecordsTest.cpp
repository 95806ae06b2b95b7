// Site-wide records the document keeps: the layout grid, the index settings
// and see-also records, the document's PDF scripts, the bookmarks and the
// lightbox and date-picker looks survive save and reopen; records made on
// request are absent until asked for.
#include "DocumentFileSupport.h"

#include "attributes/RegisterAttributeClasses.h"
#include "attributes/bookmarks/Bookmark.h"
#include "attributes/bookmarks/BookmarkManager.h"
#include "attributes/bookmarks/RegisterBookmarkClasses.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/CSnapGrid.h"
#include "document/core/ColourManager.h"
#include "document/print/EPubOptions.h"
#include "document/print/RegisterPrintClasses.h"
#include "document/records/DocumentJavaScript.h"
#include "platform/story/CTocAtts.h"
#include "text/StoryRoot.h"
#include "text/TocDefinitions.h"
#include "document/records/RegisterRecordClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/CIndexAtts.h"
#include "platform/story/CSeeAlsoAtts.h"
#include "support/ScopedAppSettings.h"
#include "support/TempDir.h"
#include "visitors/BookmarkVisitor.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/objects/menus/RegisterMenuClasses.h"
#include "web/objects/menus/WebPopupMenuOptionStore.h"
#include "web/objects/navtree/HyperlinkTreeStore.h"
#include "web/objects/navtree/RegisterNavTreeClasses.h"
#include "web/site/datepicker/WebDatePickerSiteInfo.h"
#include "web/site/lightbox/WebLightBoxSiteInfo.h"
#include "web/site/links/SiteValidationInfo.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vt::test::BuildSite;
using vt::test::RecordingPrompt;

namespace {

class DocumentSiteRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterDocumentClasses();
        RegisterRecordClasses();
        RegisterPictureClasses();
        RegisterBookmarkClasses();
        AfxClassInit(RUNTIME_CLASS(WebLightBoxSiteInfo));
        AfxClassInit(RUNTIME_CLASS(WebDatePickerSiteInfo));
        AfxClassInit(RUNTIME_CLASS(SiteValidationInfo));
        RegisterNavTreeClasses();
        RegisterMenuClasses();
        RegisterResourceClasses();
        RegisterPrintClasses();
    }

    // Saves the document and opens the file into `back`.
    void Reopen(KendrelDoc& doc, KendrelDoc& back)
    {
        const fs::path path = dir / "site.vtp";
        ASSERT_TRUE(doc.OnSaveDocument(path));
        ASSERT_TRUE(back.OnOpenDocument(path));
        EXPECT_TRUE(prompt.messages.empty());
    }

    vt::test::TempDir dir;
    RecordingPrompt prompt;
};

TEST_F(DocumentSiteRecords, TheLayoutGridSurvivesSaveAndReopen)
{
    ScopedAppSettings app;
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    doc.SetGridDots(3600.5, 4, false);
    doc.SetGridDotsStyle(CSnapGrid::kCrosses, false);
    doc.SetGridDotsColour(0x123456, false);
    doc.SetGridDotsVisible(true, false);
    doc.SetGridDotsToBack(true, false);
    // The application's settings now hold the same values: a new document
    // would start with them, so the reopened one starts from others.
    const CSnapGrid saved = doc.GetSnapGrid();
    app.settings.Set(L"Grid Dots Value", 15000.0);
    app.settings.Set(L"Grid Dots Style", 1);
    app.settings.Set(L"Grid Dots Visible", false);

    KendrelDoc back;
    Reopen(doc, back);
    EXPECT_TRUE(back.GetSnapGrid() == saved);
    EXPECT_DOUBLE_EQ(back.GetGridDotsValue(), 3600.5);
    EXPECT_EQ(back.GetGridDotsStyle(), CSnapGrid::kCrosses);
    EXPECT_EQ(back.GetGridDotsColour(), 0x123456);
    EXPECT_TRUE(back.GetGridDotsVisible());
    EXPECT_TRUE(back.GetGridDotsToBack());
}

// A stored grid whose spacing or subdivisions would give endless lines
// reads as the finest usable grid.
TEST_F(DocumentSiteRecords, AGridOfNoSpacingIsNotTakenFromAFile)
{
    struct Case {
        double gap;
        int32_t subdivisions;
        double spacing;
        int32_t readSubdivisions;
    };
    const Case cases[] = {{0.0, 0, 1.0, 1}, {-5.0, -3, 1.0, 1}, {0.5, 2, 1.0, 2}, {2.5, 4, 2.5, 4}};
    for (const Case& c : cases) {
        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->CreateProperty(L"SnapGrid");
        node->AddAttribute(L"Gap", CVariant(c.gap));
        node->AddAttribute(L"Subdivisions", CVariant(c.subdivisions));
        CSnapGrid grid;
        ASSERT_TRUE(grid.SetProperties(node));
        EXPECT_DOUBLE_EQ(grid.spacing, c.spacing) << c.gap;
        EXPECT_EQ(grid.subdivisions, c.readSubdivisions) << c.subdivisions;
    }
}

TEST_F(DocumentSiteRecords, IndexSettingsAndSeeAlsoRecordsAreOwnedAndStored)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    EXPECT_EQ(doc.GetKeyedObject(L"SeeAlso"), nullptr) << "made on first request only";
    EXPECT_TRUE(doc.GetSeeAlsoAtts().IsEmpty());
    EXPECT_NE(doc.GetKeyedObject(L"SeeAlso"), nullptr);
    doc.GetSeeAlsoAtts().AddSeeAlso(L"APPLES", L"Apples", L"", L"", L"Fruit");
    doc.GetSeeAlsoAtts().AddSeeAlso(L"APPLES", L"Apples", L"RED", L"Red", L"Cherries");
    doc.GetSeeAlsoAtts().AddSeeAlso(L"APPLES", L"Apples", L"RED", L"Red", L"Tomatoes");
    doc.GetIndexAtts().SetTitle(L"");
    doc.GetIndexAtts().SetHeadings(false);
    doc.GetIndexAtts().SetSeparator(L" - ");
    doc.GetIndexAtts().SetLanguage(L"de-DE");

    KendrelDoc back;
    Reopen(doc, back);
    EXPECT_EQ(back.GetSeeAlsoAtts().GetMap(), doc.GetSeeAlsoAtts().GetMap());
    EXPECT_EQ(back.GetIndexAtts().GetTitle(), L"") << "an emptied title stays empty";
    EXPECT_FALSE(back.GetIndexAtts().HasHeadings());
    EXPECT_EQ(back.GetIndexAtts().GetSeparator(), L" - ");
    EXPECT_EQ(back.GetIndexAtts().GetLanguage(), L"de-DE");

    // An edited clone replaces the records.
    Kernel::CPtr<Story::CSeeAlsoAtts> edited = back.GetSeeAlsoAtts().Clone();
    ASSERT_TRUE(edited->RemoveSeeAlso({L"APPLES", L"Apples", L"RED"}));
    back.SetSeeAlsoAtts(edited);
    EXPECT_EQ(&back.GetSeeAlsoAtts(), edited.get());
    back.SetSeeAlsoAtts(nullptr);
    EXPECT_EQ(&back.GetSeeAlsoAtts(), edited.get());

    // A document that never asked for them stores neither.
    KendrelDoc plain;
    plain.OnNewDocument();
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(plain.SavePropertyBag(bag, 0));
    EXPECT_EQ(bag->GetChild(L"SeeAlso"), nullptr);
    EXPECT_EQ(bag->GetChild(L"IndexAtts"), nullptr);
}

TEST_F(DocumentSiteRecords, DocumentScriptsAreMadeOnFirstRequestAndStored)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    EXPECT_EQ(doc.GetKeyedObject(L"DocumentJavaScript"), nullptr);
    auto* scripts = dynamic_cast<DocumentJavaScript*>(doc.GetDocumentJavaScript());
    ASSERT_NE(scripts, nullptr);
    EXPECT_TRUE(scripts->IsEmpty());
    EXPECT_EQ(doc.GetDocumentJavaScript(), scripts) << "the same one stays with the document";
    ASSERT_TRUE(scripts->SetScript(DocumentJavaScript::kWillPrint, L"app.alert('Printing');"));
    ASSERT_TRUE(scripts->SetScript(DocumentJavaScript::kDidSave, L"this.dirty = false;"));
    EXPECT_FALSE(scripts->SetScript(DocumentJavaScript::kTypeCount, L"x"));

    KendrelDoc back;
    Reopen(doc, back);
    auto* read = dynamic_cast<DocumentJavaScript*>(back.GetKeyedObject(L"DocumentJavaScript"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == *scripts);
    std::wstring script;
    EXPECT_TRUE(read->GetScript(DocumentJavaScript::kWillPrint, script));
    EXPECT_EQ(script, L"app.alert('Printing');");
    EXPECT_FALSE(read->GetScript(DocumentJavaScript::kWillClose, script));
    EXPECT_STREQ(DocumentJavaScript::GetTypeVerb(DocumentJavaScript::kWillPrint), L"WP");
    EXPECT_STREQ(DocumentJavaScript::GetTypeVerb(-1), L"");
}

TEST_F(DocumentSiteRecords, BookmarksSurviveSaveAndReopenAndAreWalkedInTreeOrder)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    EXPECT_EQ(doc.GetBookmarkManager(false), nullptr);
    auto* manager = dynamic_cast<BookmarkManager*>(doc.GetBookmarkManager(true));
    ASSERT_NE(manager, nullptr);
    auto* top = new Bookmark(L"Top");
    top->GetLink().SetURL(L"http://example.org/");
    manager->AppendChild(top);
    auto* inner = new Bookmark(L"Inner");
    inner->GetLink().SetAnchor(L"1#start");
    top->AppendChild(inner);
    manager->AppendChild(new Bookmark(L"Last"));
    manager->SetNameValue(L"Top", 7);

    KendrelDoc back;
    Reopen(doc, back);
    std::vector<std::wstring> names;
    std::vector<int32_t> kinds;
    back.EnumerateBookmarks([&](const CObject& link, const std::wstring& name) {
        names.push_back(name);
        kinds.push_back(dynamic_cast<const Hyperlink&>(link).GetType());
    });
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Top", L"Inner", L"Last"}));
    EXPECT_EQ(kinds, (std::vector<int32_t>{Hyperlink::kURL, Hyperlink::kAnchor, Hyperlink::kNone}));
    auto* read = dynamic_cast<BookmarkManager*>(back.GetBookmarkManager(false));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNameMap(), manager->GetNameMap());

    BookmarkVisitor anchors(Hyperlink::kAnchor);
    EXPECT_EQ(anchors.VisitDocument(&back), 0);
    ASSERT_EQ(anchors.GetBookmarks().size(), 1u);
    EXPECT_EQ(anchors.GetBookmarks()[0]->GetName(), L"Inner");
    EXPECT_EQ(anchors.VisitDocument(&back), 2) << "a visitor walks once";
    EXPECT_EQ(anchors.GetBookmarks().size(), 1u);
    BookmarkVisitor all;
    EXPECT_EQ(all.VisitDocument(&back), 0);
    EXPECT_EQ(all.GetBookmarks().size(), 3u);
    BookmarkVisitor none;
    EXPECT_EQ(none.VisitDocument(&doc), 0);
    KendrelDoc empty;
    EXPECT_EQ(none.VisitDocument(&empty), 2);
}

TEST_F(DocumentSiteRecords, EverySiteHasALightBoxAndADatePickerLook)
{
    KendrelDoc doc;
    doc.OnNewDocument();
    auto* picker = dynamic_cast<WebDatePickerSiteInfo*>(doc.GetKeyedObject(L"DatePicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(dynamic_cast<WebLightBoxSiteInfo*>(doc.GetKeyedObject(L"LightBox")), nullptr);
    picker->SetFontSize(17);
    dynamic_cast<WebLightBoxSiteInfo*>(doc.GetKeyedObject(L"LightBox"))->SetShowCount(false);
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(bag, 0));

    KendrelDoc back;
    back.OnNewDocument();
    ASSERT_TRUE(back.LoadPropertyBag(bag, 0));
    auto* readPicker = dynamic_cast<WebDatePickerSiteInfo*>(back.GetKeyedObject(L"DatePicker"));
    ASSERT_NE(readPicker, nullptr);
    EXPECT_EQ(readPicker->GetFontSize(), 17);
    auto* readBox = dynamic_cast<WebLightBoxSiteInfo*>(back.GetKeyedObject(L"LightBox"));
    ASSERT_NE(readBox, nullptr);
    EXPECT_FALSE(readBox->GetShowCount());

    // A file without them gets default looks.
    BuildSite(doc, 1, 1);
    ASSERT_TRUE(doc.SetKeyedObject(L"DatePicker", nullptr));
    ASSERT_TRUE(doc.SetKeyedObject(L"LightBox", nullptr));
    KendrelDoc older;
    Reopen(doc, older);
    auto* made = dynamic_cast<WebDatePickerSiteInfo*>(older.GetKeyedObject(L"DatePicker"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFontSize(), WebDatePickerSiteInfo().GetFontSize());
    EXPECT_NE(older.GetKeyedObject(L"LightBox"), nullptr);
}

TEST_F(DocumentSiteRecords, TheSitesAttachedFilesSurviveSaveAndReopen)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    EXPECT_TRUE(doc.GetSiteResourceList().empty());
    const fs::path file = dir / "terms.pdf";
    vt::test::WriteFileBytes(file, "%PDF-1.4 terms");
    Kernel::CPtr<FileResource> resource(new FileResource);
    ASSERT_TRUE(resource->Create(file, true));
    // Entries that name nothing to publish do not come back.
    ASSERT_TRUE(doc.AddSiteResource(std::make_unique<ResourceOutputPair>(Kernel::CPtr<FileResource>(new FileResource), nullptr)));
    ASSERT_TRUE(doc.AddSiteResource(std::make_unique<ResourceOutputPair>(nullptr, nullptr)));
    const wchar_t* const names[] = {L"terms.pdf", L"copy-of-terms.pdf"};
    for (const wchar_t* name : names) {
        WebOutputFile where;
        where.SetSavedPath(L"docs/");
        where.SetFileName(name);
        ASSERT_TRUE(doc.AddSiteResource(std::make_unique<ResourceOutputPair>(resource, &where)));
    }
    EXPECT_FALSE(doc.AddSiteResource(nullptr));

    KendrelDoc back;
    Reopen(doc, back);
    ASSERT_EQ(back.GetSiteResourceList().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* pair = dynamic_cast<ResourceOutputPair*>(back.GetSiteResourceList()[i].get());
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(pair->GetOutputFile().GetFileName(), names[i]);
        EXPECT_EQ(pair->GetOutputFile().GetSavedPath(), L"docs/");
        ASSERT_TRUE(pair->HasResource());
    }
    auto* first = dynamic_cast<ResourceOutputPair*>(back.GetSiteResourceList()[0].get());
    auto* second = dynamic_cast<ResourceOutputPair*>(back.GetSiteResourceList()[1].get());
    EXPECT_EQ(first->GetResource(), second->GetResource()) << "one file, kept once";
    EXPECT_TRUE(back.RemoveSiteResource(first));
    EXPECT_FALSE(back.RemoveSiteResource(first));
    EXPECT_EQ(back.GetSiteResourceList().size(), 1u);
    back.DeleteContents();
    EXPECT_TRUE(back.GetSiteResourceList().empty());
}

TEST_F(DocumentSiteRecords, TheThemeGraphicsSpreadIsStoredOnlyWhenThereIsOne)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    {
        KendrelDoc plain; // holds the file's lock while open
        Reopen(doc, plain);
        EXPECT_EQ(plain.GetThemeGraphicMgr(), nullptr);
    }

    Spread* manager = doc.EnsureThemeGraphicMgr();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(doc.EnsureThemeGraphicMgr(), manager);
    EXPECT_STREQ(manager->GetRuntimeClass()->m_lpszClassName, "ThemeGraphicMgr");
    vt::test::AddObjects(*manager, 3, 5);
    KendrelDoc back;
    Reopen(doc, back);
    Spread* read = back.GetThemeGraphicMgr();
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->GetRuntimeClass()->m_lpszClassName, "ThemeGraphicMgr");
    // Its objects come back as they were.
    ASSERT_NE(read->GetTopLayer(), nullptr);
    const Tree* b = read->GetTopLayer()->GetFirstChild();
    int count = 0;
    for (const Tree* a = manager->GetTopLayer()->GetFirstChild(); a; a = a->GetNextSibling(), b = b->GetNextSibling()) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(DrawObject::AsDrawObject(const_cast<Tree*>(a))->IsSameAs(*DrawObject::AsDrawObject(const_cast<Tree*>(b)), 0));
        ++count;
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(read->GetDocument(), &back);
    // Its objects are not page objects.
    EXPECT_EQ(back.CountObjects(), doc.CountObjects());
    back.DeleteContents();
    EXPECT_EQ(back.GetThemeGraphicMgr(), nullptr);
}

TEST_F(DocumentSiteRecords, EBookOptionsAreMadeFromTheContentsAndStoredWhenThere)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    StoryRoot root(nullptr, nullptr);
    doc.SetStoryRoot(&root);
    Kernel::CPtr<Story::CTocAtts> contents(new Story::CTocAtts(L"Main"));
    contents->SetLevel(L"Heading 1", 1);
    contents->SetLevel(L"Heading 2", 2);
    root.GetTocDefinitions().Add(contents.get());
    root.GetTocDefinitions().SetCurrent(contents.get());

    EXPECT_EQ(doc.GetKeyedObject(L"ePubOptions"), nullptr);
    EPub::Options* options = EPub::Options::Of(doc);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(EPub::Options::Of(doc), options);
    EXPECT_EQ(options->excludedStyles, (std::vector<std::wstring>{L"Heading 1", L"Heading 2"}))
        << "the contents' styles are left out of a new book";
    ASSERT_EQ(options->uuid.size(), 32u);
    EXPECT_EQ(options->ident.size(), 38u);
    EXPECT_NE(options->ident.find(options->uuid.substr(0, 8)), std::wstring::npos);
    options->title = L"Harbour Guide";
    options->chapterStyles = {L"Part", L"Chapter"};
    options->bookmarkStyles = {L"Section"};
    options->styleLevels = {{L"Chapter", 1}, {L"Section", 2}};
    options->compression = 0;
    options->embedFonts = false;
    options->language = 1031;
    options->sizingRun = true;
    doc.SetStoryRoot(nullptr);

    // Table handling is stored against 1 although a new record holds 0.
    for (int32_t tables : {0, 1, 3}) {
        options->tableHandling = tables;
        KendrelDoc back;
        Reopen(doc, back);
        EPub::Options* read = EPub::Options::Of(back);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->tableHandling, tables);
        EXPECT_EQ(read->uuid, options->uuid);
        EXPECT_EQ(read->title, L"Harbour Guide");
        EXPECT_EQ(read->chapterStyles, options->chapterStyles);
        EXPECT_EQ(read->excludedStyles, options->excludedStyles);
        EXPECT_EQ(read->styleLevels, options->styleLevels);
        EXPECT_EQ(read->GetLevel(L"Section"), 2);
        EXPECT_TRUE(read->IsBookmark(L"Section"));
        EXPECT_FALSE(read->IsChapter(L"Section"));
        EXPECT_EQ(read->compression, 0);
        EXPECT_FALSE(read->embedFonts);
        EXPECT_EQ(read->language, 2057) << "not stored";
        EXPECT_FALSE(read->sizingRun) << "not stored";
    }

    // A document stored without them gets fresh ones, with a new uuid.
    const std::wstring uuid = options->uuid;
    ASSERT_TRUE(doc.SetKeyedObject(L"ePubOptions", nullptr));
    KendrelDoc plain;
    Reopen(doc, plain);
    EXPECT_EQ(plain.GetKeyedObject(L"ePubOptions"), nullptr);
    ASSERT_NE(EPub::Options::Of(plain), nullptr);
    EXPECT_NE(EPub::Options::Of(plain)->uuid, uuid);
}

TEST_F(DocumentSiteRecords, ColourProfilesStartFromTheApplicationAndTravelWithTheSite)
{
    {
        // A machine without settings.
        ScopedAppSettings app;
        ColourManager fresh;
        EXPECT_EQ(fresh.GetProfileName(ColourManager::kDocRgb), L"sRGB Color Space Profile.icm");
        EXPECT_EQ(fresh.GetProfileName(ColourManager::kDocCmyk), L"CoatedFOGRA39.icc");
        EXPECT_EQ(fresh.GetProfileName(ColourManager::kPrinter), L"CoatedFOGRA39.icc");
        EXPECT_EQ(fresh.GetPolicy(), ColourManager::kConvertToDocument);
        EXPECT_FALSE(fresh.GetFlag(ColourManager::kProofing));
        EXPECT_FALSE(fresh.GetFlag(ColourManager::kScreenCmyk));
    }
    ScopedAppSettings app;
    app.settings.Set(L"Doc RGB Profile", std::wstring(L"Wide Gamut.icc"));
    app.settings.Set(L"ICC Policy", std::wstring(L"Ask"));
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    doc.DeleteContents();
    BuildSite(doc, 1, 1);
    ColourManager& colours = doc.GetColourManager();
    EXPECT_EQ(colours.GetProfileName(ColourManager::kDocRgb), L"Wide Gamut.icc");
    EXPECT_EQ(colours.GetPolicy(), ColourManager::kAsk);
    colours.SetProfileName(ColourManager::kPrinter, L"Press.icc");
    colours.SetProfileName(ColourManager::kProofing, L"ignored.icc");
    colours.SetFlag(ColourManager::kProofing, true);
    colours.SetPolicy(ColourManager::kIgnoreEmbedded);
    const ColourManager saved = colours;

    app.settings.Set(L"Doc RGB Profile", std::wstring(L"Other.icc"));
    app.settings.Set(L"ICC Policy", std::wstring(L""));
    KendrelDoc back;
    Reopen(doc, back);
    EXPECT_TRUE(back.GetColourManager() == saved);
    EXPECT_EQ(back.GetColourManager().GetProfileName(ColourManager::kDocRgb), L"Wide Gamut.icc");
    EXPECT_EQ(back.GetColourManager().GetProfileName(ColourManager::kPrinter), L"Press.icc");
    EXPECT_TRUE(back.GetColourManager().GetFlag(ColourManager::kProofing));
    EXPECT_EQ(back.GetColourManager().GetPolicy(), ColourManager::kIgnoreEmbedded);

    // A file without a CMYK profile gets the standard one.
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(back.SavePropertyBag(bag, 0));
    IClassProperty* names = bag->GetChild(L"ColourSpaceName");
    ASSERT_NE(names, nullptr);
    for (IClassProperty* item : names->GetChildren(IClassProperty::ITEM_TAG)) {
        CVariant kind;
        if (item->GetAttribute(IClassProperty::FIRST_TAG, kind) && kind.ToInt() == ColourManager::kDocCmyk)
            names->RemoveChild(item);
    }
    app.settings.Set(L"Doc CMYK Profile", std::wstring(L""));
    ColourManager read;
    ASSERT_TRUE(read.ReadProperties(bag));
    EXPECT_EQ(read.GetProfileName(ColourManager::kDocCmyk), L"CoatedFOGRA39.icc");

    // This site's settings become the application's.
    back.GetColourManager().SaveAsDefaults();
    EXPECT_EQ(app.settings.GetString(L"Printer Profile", L""), L"Press.icc");
    EXPECT_EQ(app.settings.GetString(L"ICC Policy", L""), L"Ignore Embedded Profile");
    EXPECT_TRUE(app.settings.GetBool(L"Screen Proofing ON", false));
}

TEST_F(DocumentSiteRecords, TheSiteCheckersVerificationSettingsAreKept)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    EXPECT_EQ(doc.GetKeyedObject(L"SiteValidationInfo"), nullptr);
    auto* info = dynamic_cast<SiteValidationInfo*>(doc.EnsureKeyedObject(L"SiteValidationInfo"));
    ASSERT_NE(info, nullptr);
    info->Get(SiteValidationInfo::kBing).kind = SiteValidationInfo::kMetaTag;
    info->Get(SiteValidationInfo::kBing).metaTag = L"<meta name=\"msvalidate.01\" content=\"ABC\">";

    KendrelDoc back;
    Reopen(doc, back);
    auto* read = dynamic_cast<SiteValidationInfo*>(back.GetKeyedObject(L"SiteValidationInfo"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsSame(*info));
    EXPECT_EQ(read->Get(SiteValidationInfo::kGoogle).kind, SiteValidationInfo::kNone);
}

// Two top-level entries, the first with a child.
std::unique_ptr<HyperlinkTree> NavTree(const wchar_t* first)
{
    auto root = std::make_unique<HyperlinkTree>();
    root->SetURL(first);
    auto child = std::make_unique<HyperlinkTree>();
    child->SetAnchor(L"2#top");
    child->SetSeparatorBefore(true);
    root->AppendChild(std::move(child));
    auto second = std::make_unique<HyperlinkTree>();
    second->SetEmail(L"info@example.org");
    root->InsertAsLastSibling(std::move(second));
    return root;
}

TEST_F(DocumentSiteRecords, NamedNavigationTreesAndMenuOptionsTravelWithTheSite)
{
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    EXPECT_EQ(doc.GetHyperlinkTreeStore(false), nullptr);
    auto* trees = dynamic_cast<HyperlinkTreeStore*>(doc.GetHyperlinkTreeStore(true));
    ASSERT_NE(trees, nullptr);
    std::unique_ptr<HyperlinkTree> edited = NavTree(L"http://example.org/a");
    trees->Add(L"Main", *edited);
    trees->Add(L"Footer", *NavTree(L"http://example.org/b"));
    // Saving under a name again replaces the set and moves it last.
    trees->Add(L"Main", *NavTree(L"http://example.org/c"));
    EXPECT_EQ(trees->GetNames(), (std::vector<std::wstring>{L"Footer", L"Main"}));
    EXPECT_NE(trees->Find(L"Main"), edited.get()) << "the store keeps a copy";
    EXPECT_EQ(trees->Find(L"main"), nullptr);
    auto* menus = dynamic_cast<WebPopupMenuOptionStore*>(doc.GetWebPopupMenuOptionStore(true));
    ASSERT_NE(menus, nullptr);
    WebPopupMenuOptions options;
    options.SetOpacity(55);
    menus->Add(L"Faded", options);

    KendrelDoc back;
    Reopen(doc, back);
    auto* readTrees = dynamic_cast<HyperlinkTreeStore*>(back.GetHyperlinkTreeStore(false));
    ASSERT_NE(readTrees, nullptr);
    EXPECT_EQ(readTrees->GetNames(), trees->GetNames());
    ASSERT_NE(readTrees->Find(L"Main"), nullptr);
    EXPECT_TRUE(readTrees->Find(L"Main")->IsSameTree(*trees->Find(L"Main")));
    EXPECT_FALSE(readTrees->Find(L"Main")->IsSameTree(*readTrees->Find(L"Footer")));
    auto* readMenus = dynamic_cast<WebPopupMenuOptionStore*>(back.GetWebPopupMenuOptionStore(false));
    ASSERT_NE(readMenus, nullptr);
    ASSERT_NE(readMenus->Find(L"Faded"), nullptr);
    EXPECT_EQ(readMenus->Find(L"Faded")->GetOpacity(), 55);
    readMenus->Remove(L"Faded");
    readMenus->Remove(L"Faded");
    EXPECT_EQ(readMenus->GetCount(), 0);
    EXPECT_EQ(back.GetNavBarAppearanceOptionStore(false), nullptr) << "a site without the store has none";
}

} // namespace
