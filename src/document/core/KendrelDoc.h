#pragma once
// The site document's model side: its spreads (page spreads, master spreads,
// typed spreads and the theme-graphic manager), its page model, update hints
// to the views, the document lock, the counters behind generated object names
// and the registry of HTML ids in use; its file: open, save, backup and
// automatic copies.
#include "document/core/CFileLock.h"
#include "document/core/ColourManager.h"
#include "document/core/CSnapGrid.h"
#include "document/core/DocSignature.h"
#include "document/core/HtmlIdRegistry.h"
#include "document/core/IKendrelDocument.h"
#include "document/core/SiteSettings.h"
#include "document/core/SpreadArray.h"
#include "platform/common/archive/OCFFSummaryInfo.h"
#include "platform/common/font/OCFontMap.h"
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CEventRouter.h"
#include "platform/story/RecommendedTextStyles.h"
#include "platform/common/OCCriticalSection.h"
#include "platform/common/OCRecursiveLock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CException;
class CKD6Progress;
class DocThreadManager;
class IClassProperty;
class OCAttributesMgr;
class OCAutoSave;
class OCCompressionArchive;
class OCCmdStack;
class DrawObject;
class IDocExportCache;
class IDocModel;
class IDocSubsampler;
class IPDFPageSettings;
class PageSize;
class PagesHint;
class IPropSession;
class IHintHandler;
class ILinkAreaSink;
class ISpread;
class ISiteColourDefaults;
class ISpreadListObserver;
class Spread;
namespace OrvelGDI {
class CGDIResourceManager;
}
namespace Story {
class CColumn;
class CIndexAtts;
class CSeeAlsoAtts;
class CRoot;
class CSelection;
class CSpell;
class CStory;
}

class KendrelDoc : public CObject, public IKendrelDocument {
    VT_DECLARE_DYNAMIC(KendrelDoc)

public:
    // Hints the object tree sends.
    enum Hint : int {
        HINT_OBJECT_INSERTED = 79,
        HINT_OBJECT_REMOVING = 80,
        HINT_SPREAD_REMOVING = 61,
        HINT_SPREAD_RECT = 10, // a SpreadRect to redraw
        HINT_TEXT_CHANGED = 16, // a story (or the text selection) changed
        HINT_DOCUMENT_EMPTIED = 69,
        HINT_OPEN_FAILED = 78,
        HINT_OPENING = 101,
        HINT_RELOADED = 1,
        HINT_TITLE = 15,
        HINT_PATH_CHANGED = 33,
        HINT_COMMANDS_BEGIN = 81,
        HINT_COMMANDS_END = 82,
        HINT_UNDO_BEGIN = 83,
        HINT_REDO_BEGIN = 84,
        HINT_UNDO_END = 85,
        HINT_REDO_END = 86,
        HINT_EFFECTS_RENDERED = 8,
        HINT_PAGES_INSERTED = 11,
        HINT_PAGES_REMOVED = 12,
        HINT_TEXT_WRAP = 17,
        HINT_UNITS = 20,
        HINT_RECOMPUTE_EFFECTS = 21,
        HINT_GRID_DOTS = 28,
        HINT_COLOUR_MANAGEMENT = 102,
    };

    // How the document came to be: 0 package or new, 1 compound storage,
    // 2 imported, 3 imported PDF, 4 unknown (untitled).
    enum OpenKind : int { OPEN_PACKAGE = 0, OPEN_STORAGE = 1, OPEN_IMPORT = 2, OPEN_PDF = 3, OPEN_UNKNOWN = 4 };

    // The application's modes, which the file records: the "Wizard" and
    // "Template" command-line switches. Set once at start-up.
    static void SetApplicationModes(bool wizard, bool templateMode);
    static bool IsWizardMode();
    static bool IsTemplateMode();

    // Typed-spread kinds: pasteboards of the studio modes, two general
    // spreads and the logo spread.
    enum TypedSpreadKind : int {
        TYPED_PASTEBOARD = 0,
        TYPED_GENERAL_1 = 1,
        TYPED_GENERAL_2 = 2,
        TYPED_LOGO = 3,
        TYPED_BUTTON_STUDIO_PASTEBOARD = 4,
        TYPED_DRAW_STUDIO_PASTEBOARD = 5,
    };

    // kind: 0 ordinary, 3 theme/design work, 4 wizard companion, 7 asset-pack
    // work document; 2 has no site. Creates the multiple-page model when its
    // class is registered.
    explicit KendrelDoc(int kind = 0);
    KendrelDoc(const KendrelDoc&) = delete;
    KendrelDoc& operator=(const KendrelDoc&) = delete;
    ~KendrelDoc() override;

    int GetDocumentKind() const { return m_kind; }
    // 1 for a site (every document once loaded); pages are then named by
    // their titles rather than their numbers.
    int GetPublicationType() const { return m_publicationType; }
    void SetPublicationType(int type) { m_publicationType = type; }

    // --- The file ---
    const std::filesystem::path& GetPathName() const { return m_pathName; }
    // Sets the path and makes its file name the title.
    void SetPathName(const std::filesystem::path& path);
    const std::wstring& GetTitle() const override { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    // The title, with " *" while the document is modified.
    std::wstring GetFrameTitle() const;
    int GetOpenKind() const { return m_openKind; }
    const std::filesystem::path& GetLastPath() const { return m_lastPath; }

    // Modified: the flag is set, the content was marked dirty, or the active
    // undo stack is not where it was when the document was last clean.
    bool IsModified() const override;
    // Does nothing while the flag is frozen. Clearing it makes the present
    // state of the undo stack the clean one.
    void SetModifiedFlag(bool modified = true);
    // Modified whatever the undo stacks say (a change made outside them).
    void SetDirtyByContent(bool dirty) { m_dirtyByContent = dirty; }
    // Returns the previous state.
    bool FreezeModifiedFlag(bool freeze);
    // No dialogs and no progress (previews, tests, auxiliary documents).
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    bool IsQuiet() const { return m_quiet; }
    bool IsLoadedCleanly() const { return m_loadedCleanly; }
    // Saves under the chosen name's backup name ("<name>.orvelbackup")
    // instead of the name itself; the document then takes that name.
    void SetSaveAsBackupFile(bool on) { m_saveAsBackupFile = on; }

    DocSignature& GetSignature() { return m_signature; }
    const DocSignature& GetSignature() const { return m_signature; }
    SiteSettings& GetSiteSettings() { return m_site; }
    const SiteSettings& GetSiteSettings() const { return m_site; }
    // The site's page tree (stored as "WebSiteProp"): an object of the site
    // tree library, which gives typed access to it. Null without one.
    CObject* GetSiteStructure() const { return m_siteStructure.get(); }
    void SetSiteStructure(std::unique_ptr<CObject> site) { m_siteStructure = std::move(site); }
    // Site-wide objects of classes above this library, stored in the
    // document bag under their keys: "DocColours", "CurrentScheme", "WebPictureOptions",
    // "WebRootDir", "WebGeneratedDir", "WebScriptsDir", "FavIcon", "LightBox",
    // "DatePicker" (each written with
    // its class name, omitted when absent), the colours of the hosted web
    // resources "OvwColourText1" to "OvwColourText3" and "OvwColourHyperlink"
    // (the same, and only while the site overrides them), "SitemapOutputFile" and
    // "CurrentDocPrintInfo" (always written, objects of the classes
    // "WebOutputFile" and "DocPrintInfo"). Null when the document has none;
    // setting an unknown key is refused. A kept object that is an
    // IPageModelListener is told when the page model is replaced.
    CObject* GetKeyedObject(const std::wstring& key) const;
    bool SetKeyedObject(const std::wstring& key, std::unique_ptr<CObject> object);
    // Puts the object (null: none) under the key and hands back the one held
    // there (null when none); an unknown key or kind gets the object back.
    std::shared_ptr<CObject> ExchangeKeyedObject(const std::wstring& key, std::shared_ptr<CObject> object);
    // Also kept, class-tagged: "DocumentJavaScript", "BookmarkManager" and
    // "SiteValidationInfo" (made on first request), "LightBox" and
    // "DatePicker" (every site has them: made with the document and for a
    // file without them); as their own properties when present: "ePubOptions",
    // "HyperlinkTreeStore", "WebPopupMenuOptionStore",
    // "NavBarAppearanceOptionStore". The held object, else one made with its
    // defaults (null when the key has no class or it is not registered).
    CObject* EnsureKeyedObject(const std::wstring& key);
    // The index definition ("IndexAtts") and the index's see-also records
    // ("SeeAlso"), each made empty on first request and owned here.
    Story::CIndexAtts& GetIndexAtts();
    Story::CSeeAlsoAtts& GetSeeAlsoAtts();
    // Replaces the records (an edited clone); null changes nothing.
    void SetSeeAlsoAtts(const Kernel::CPtr<Story::CSeeAlsoAtts>& atts);
    // The stores of named navigation trees and option sets, made when asked
    // to (null when not, and the store's library is not registered).
    CObject* GetHyperlinkTreeStore(bool create) { return GetStore(L"HyperlinkTreeStore", create); }
    CObject* GetWebPopupMenuOptionStore(bool create) { return GetStore(L"WebPopupMenuOptionStore", create); }
    CObject* GetNavBarAppearanceOptionStore(bool create) { return GetStore(L"NavBarAppearanceOptionStore", create); }
    // Reports the link areas of one layer of this document to the sink (the
    // walks live above this library; they are installed at start-up, and
    // nothing is reported without them).
    void CollectLinkAreas(ILinkAreaSink& sink, CObject* layer);
    using LinkAreaCollector = std::function<void(KendrelDoc&, ILinkAreaSink&, CObject& layer)>;
    static void SetLinkAreaCollector(LinkAreaCollector collector);
    // Whether any link of the document opens in a lightbox: a walk of the
    // libraries above, installed at start-up. Each save tells the session
    // ("FoundLBox"), whose records then carry the lightbox's pictures.
    static void SetLightBoxUseTest(std::function<bool(KendrelDoc&)> test);
    // The document-level PDF scripts, made on first request.
    CObject* GetDocumentJavaScript() { return EnsureKeyedObject(L"DocumentJavaScript"); }
    // Every bookmark of the tree (children before the following siblings)
    // with its link and name; nothing without a tree.
    void EnumerateBookmarks(const std::function<void(const CObject& link, const std::wstring& name)>& visit) const;
    // The bookmark tree, made when asked to.
    CObject* GetBookmarkManager(bool create) { return GetStore(L"BookmarkManager", create); }
    // The PDF settings ("PublishPDFSettings", named "PDF Settings"), those of
    // the PDF slideshow ("PublishPDFSlideshowSettings") and the slides
    // ("PDFPageSettings", one per page unless edited) are made with the
    // document and afresh when it is emptied, and start again when the page
    // model is replaced; pages inserted and removed (hints 11 and 12) insert
    // and remove their slides. Null when their classes are not registered.
    CObject* GetPDFSettings() const override;
    IPDFPageSettings* GetPDFPageSettings() const override;
    // Pages made straight through the page model send no page hints: the
    // settings kept per page (the PDF slides, print settings) start again
    // from the pages there are.
    void ResetPageSettings() { NotifyPageModelListeners(nullptr); }
    // The colour schemes of the document (the fork "schemetable"). Counted
    // objects are held by a reference, others owned.
    // The names of the scheme colours' slots ("SchemeColourNames").
    const std::vector<std::wstring>& GetSchemeColourNames() const { return m_schemeColourNames; }
    void SetSchemeColourNames(std::vector<std::wstring> names) { m_schemeColourNames = std::move(names); }
    int GetSchemeCount() const { return static_cast<int>(m_schemeTable.size()); }
    CObject* GetScheme(int index) const;
    bool AddScheme(std::unique_ptr<CObject> scheme);
    // What gives a new site its current scheme ("CurrentScheme") and its site
    // colours ("DocColours"); set once at start-up, not owned (null: a new
    // site has neither).
    static void SetSiteColourDefaults(ISiteColourDefaults* defaults);
    void ClearSchemes() { m_schemeTable.clear(); }
    // The files the site carries as they are published ("SiteResourceList":
    // resource and output pairs of the export library, written with their
    // class names, only when there are any).
    const std::vector<std::shared_ptr<CObject>>& GetSiteResourceList() const { return m_siteResources; }
    // False for an object that cannot be stored.
    bool AddSiteResource(std::unique_ptr<CObject> pair);
    // False when the pair is not in the list.
    bool RemoveSiteResource(const CObject* pair);
    // False for an index outside the table.
    bool RemoveScheme(int index);
    // The settings for a commercial print service (stored as
    // "XPressPrintInfo"): an object of the records library, which gives
    // typed access to it. Null until some are set.
    CObject* GetPrintServiceInfo() const { return m_printServiceInfo.get(); }
    void SetPrintServiceInfo(std::unique_ptr<CObject> info) { m_printServiceInfo = std::move(info); }
    // The document's object-style sheet: an object of the attributes
    // library, which makes it on first use. Null until then.
    CObject* GetObjectStyleSheet() const { return m_objectStyleSheet.get(); }
    void SetObjectStyleSheet(std::unique_ptr<CObject> sheet) { m_objectStyleSheet = std::move(sheet); }
    // The site's RSS feeds (a CRSSFeeds); null when it has none. Setting
    // hands back the feeds it had.
    CObject* GetRSSFeeds() const { return m_rssFeeds.get(); }
    std::unique_ptr<CObject> SetRSSFeeds(std::unique_ptr<CObject> feeds) { return std::exchange(m_rssFeeds, std::move(feeds)); }
    OCFFSummaryInfo& GetSummaryInfo() override { return m_summary; }
    // The document's resource table (pictures, sounds, files it uses). The
    // table's class lives in the export library, above this one: it
    // registers how to make one at start-up. Null without a factory.
    OrvelGDI::CGDIResourceManager* GetResourceTable() const { return m_resources.get(); }
    using ResourceTableFactory = std::function<std::unique_ptr<OrvelGDI::CGDIResourceManager>()>;
    static void SetResourceTableFactory(ResourceTableFactory factory);
    CFileLock& GetFileLock() { return m_fileLock; }
    // Kind 0 only; null for the others.
    OCAutoSave* GetAutoSave() const { return m_autoSave.get(); }
    // Where the automatic copies of site documents go: the user's data
    // folder, so they outlive a restart of the machine.
    static std::filesystem::path GetAutoSaveFolder();

    // Empties the document: spreads, site settings, counters, path (hint 69).
    void DeleteContents();
    // A new document: emptied, with the model's default spreads.
    bool OnNewDocument();
    // Opens a package (or reports why not). A failure leaves an emptied
    // document, never a half-loaded one.
    bool OnOpenDocument(const std::filesystem::path& path);
    // Reads an automatic copy: the document keeps the copy's original path
    // and title and stays modified, so the user saves it where it belongs.
    bool RecoverFrom(const std::filesystem::path& copy, const std::filesystem::path& originalPath,
                     const std::wstring& title);
    // Saves to the path (the document's own file or another): the package is
    // written beside the target and renamed over it, so the file there is
    // either the old or the new one at every moment.
    bool OnSaveDocument(const std::filesystem::path& path);
    // Save: to the document's file, asking for a name when it has none or
    // when the file came from another product or version.
    bool DoFileSave();
    // Save As (replace) or Save a Copy As; an empty path asks for one.
    bool DoSave(std::filesystem::path path, bool replace);
    // Writes the automatic copy when one is due; true when one was written.
    bool AutoSaveIfDue();
    // Writes the automatic copy now (command 256); false when it failed.
    bool AutoSaveNow();

    // The package forms. WritePackage answers 0 or a negative error with
    // its text; ReadPackage throws CArchiveException for a refused file.
    int WritePackage(OCCompressionArchive& archive, std::wstring& errorText);
    bool ReadPackage(OCCompressionArchive& archive, bool autoSaveCopy);
    // Writes the package file with verification; the partial file goes on
    // failure. 0 or a negative error.
    int WritePackageFile(const std::filesystem::path& path, std::wstring& errorText, bool verify);
    // The "document" fork.
    bool SavePropertyBag(IClassProperty* bag, int objectCount);
    bool LoadPropertyBag(IClassProperty* bag, int objectCount);
    // The "summary" fork: answers the recorded object count or -1.
    void WriteSummaryFork(IClassProperty* summary, int objectCount);
    int ReadSummaryFork(IClassProperty* summary);
    // Every page object of every spread, master and typed spread.
    int CountObjects() const;
    // --- Embedded fonts ---
    // The document's font substitutions and the fonts it carries.
    OCFontMap& GetFontMap() override { return *m_fontMap; }
    // The fork "fonts": one "font" child per carried font whose licence
    // allows embedding.
    void WriteFontsFork(IClassProperty* fork) const;
    // Takes the fonts of the fork into the font map (faces it has already
    // stay). With an extract folder, each font that is not protected is also
    // written there as "<face>.ttf", never over an existing file; the face
    // name only names the file, it never chooses the folder. Answers how many
    // fonts were taken.
    // A font the machine lacks is installed for this process only, from a
    // private folder (GetPrivateFontFolder).
    int LoadEmbeddedFonts(IClassProperty* fork, const std::filesystem::path& extractFolder = {});
    static std::filesystem::path GetPrivateFontFolder();
    // The faces of the list that neither the machine nor the document's
    // embedded fonts provide, each once, in list order.
    std::vector<std::wstring> FindMissingFonts(const std::vector<std::wstring>& faces) const;
    // The missing-fonts dialog, which lives with the windows: shown with the
    // faces that are missing, it answers the user's choice: 0 let the font
    // map pick alternatives, 1 review the fonts in the font manager, 2 have
    // an external font manager install them (true when it installed any;
    // there is none on this system, so the dialog never offers it).
    enum MissingFontsChoice : int { FONTS_AUTOMATIC = 0, FONTS_REVIEW = 1, FONTS_INSTALL = 2 };
    using MissingFontsDialog = std::function<int(const std::vector<std::wstring>& missing, bool& installed)>;
    // The dialog and what opens the font review (command 41470 of the main
    // window); either may be empty.
    static void SetMissingFontsDialog(MissingFontsDialog dialog, std::function<void()> openFontReview);
    // After opening: when the text uses faces that neither the machine nor
    // the document provides (and the file is no PDF), shows the dialog; a
    // review opens the font manager, an install lays all text out again.
    // Answers the choice, -1 when nothing was shown.
    int CheckMissingFonts();
    // The typefaces the document's text uses (styles and own changes
    // resolved), each once, in the order the stories first use them.
    std::vector<std::wstring> CollectTypefaces() const;
    // Hands the recent-font list the faces the text styles name (weight 30),
    // then the faces of the document's text that can be found, last found
    // first (weight 20); nothing unless "FontList MRU From Doc" is on.
    void AddDocumentFontsToMRU(const std::function<void(const std::wstring& face, int weight)>& add) const;
    // The same into the program's recent-font list, set at start-up; a
    // document opened for the user adds its fonts so.
    using RecentFontSink = std::function<void(const std::wstring& face, int weight)>;
    static void SetRecentFontSink(RecentFontSink sink);
    void AddDocumentFontsToMRU() const;

    // --- Settings ---
    // The document's own settings (units, web-site options, ...), stored
    // with it as "DocDefaults"; they start from the application's defaults.
    OCAttributesMgr& GetDocSettings() { return *m_docSettings; }
    const OCAttributesMgr& GetDocSettings() const { return *m_docSettings; }
    // Resolutions at which layer effects are rendered.
    static int GetEffectScreenDpi();
    static int GetEffectPrintDpi();
    // Grid dots, snapping and nudging: kept here for drawing and written
    // through to the application settings at once, so the next document and
    // the next session start with them. With `notify`, hint 28.
    // The colour profiles the document's colours mean, stored with it.
    ColourManager& GetColourManager() { return m_colourManager; }
    const ColourManager& GetColourManager() const { return m_colourManager; }
    // The grid itself, stored with the document as "SnapGrid".
    const CSnapGrid& GetSnapGrid() const { return m_snapGrid; }
    bool GetGridDotsVisible() const { return m_snapGrid.visible; }
    void SetGridDotsVisible(bool visible, bool notify);
    double GetGridDotsValue() const { return m_snapGrid.spacing; }
    int GetGridDotsSubdivisions() const { return m_snapGrid.subdivisions; }
    void SetGridDots(double value, int subdivisions, bool notify);
    int GetGridDotsStyle() const { return m_snapGrid.style; }
    void SetGridDotsStyle(int style, bool notify);
    int GetGridDotsColour() const { return static_cast<int>(m_snapGrid.colour); }
    void SetGridDotsColour(int colour, bool notify);
    bool GetGridDotsToBack() const { return m_snapGrid.toBack; }
    void SetGridDotsToBack(bool toBack, bool notify);
    int GetSnappingDistance() const { return m_snappingDistance; }
    void SetSnappingDistance(int distance);
    int GetNudgeDistance() const { return m_nudgeDistance; }
    void SetNudgeDistance(int distance);
    bool GetTextSizesInPoints() const;
    bool GetLineWidthsInPoints() const;
    // The web-site options: each setter writes only a changed value and
    // answers the previous one.
    bool GetWebSiteCentre() const;
    bool SetWebSiteCentre(bool on);
    bool GetWebSiteDisplay() const;
    bool SetWebSiteDisplay(bool on);
    bool GetWebTextAsPictures() const;
    bool SetWebTextAsPictures(bool on);
    // The unit type of the document; hint 20 when it changes.
    int GetUnits() const override;
    void SetUnits(int unitType, bool textSizesInPoints, bool lineWidthsInPoints);

    // --- The service interface ---
    void SetModified(bool modified) override { SetModifiedFlag(modified); }
    int GetPageCount() const override;
    void PrepareSession(IPropSession& session) override;
    void BeginPrintSession() override;
    void EndPrintSession() override;
    void BeginPrintJob() override;
    void EndPrintJob() override;
    bool PrepareEffectsForPrint() override;
    void SuspendBackgroundWork() override { SetBackgroundWorkSuspended(true); }
    void ResumeBackgroundWork() override { SetBackgroundWorkSuspended(false); }
    KendrelDoc* GetDocument() override { return this; }
    bool IsInPrintSession() const { return m_printSession; }
    // The main page view prepares the document for printing (on) and undoes
    // it (off).
    void SetPrintPreparation(std::function<void(bool on)> prepare) { m_printPreparation = std::move(prepare); }

    // --- Idle work ---
    // One slice of background work: text composition and the queued moves,
    // then the layer effects of one spread. True when it did some work (the
    // application asks again before its later idle passes). `force` renders
    // effects even when memory is short.
    bool IdleStep(bool force);
    // Every object's effects dropped; with `rearm`, due again from now.
    void ResetEffects(bool rearm);
    bool IsBackgroundWorkSuspended() const { return m_backgroundSuspended; }
    // Resuming flushes the queued moves.
    void SetBackgroundWorkSuspended(bool suspended);
    bool IsEffectsDone() const { return m_effectsDone; }
    uint64_t GetEffectsDueTime() const { return m_effectsDue; }
    DocThreadManager& GetThreadManager() { return *m_threadManager; }
    // The document's text, not owned; null until the text engine hands one.
    Story::CRoot* GetStoryRoot() const override { return m_storyRoot; }
    // Also listens to the root's events (see the text-engine listeners); the
    // root must outlive the document or be unset (null) before it dies.
    void SetStoryRoot(Story::CRoot* root);
    // How the text engine above makes a document's own root; set once at
    // start-up. Each document made afterwards owns one from its construction,
    // renewed whenever its contents are emptied (a new or opened file).
    using StoryRootMaker = std::function<std::unique_ptr<Story::CRoot>(KendrelDoc&)>;
    static void SetStoryRootMaker(StoryRootMaker maker);
    // The root the document made for itself; null without a maker.
    Story::CRoot* GetOwnStoryRoot() const { return m_ownStoryRoot.get(); }
    // Gives the story root the document's "SpellChecker" (made with every
    // document when the text classes are registered, read with the file).
    void SetSpellChecker();
    // The styles the text uses, over the present story root.
    Story::RecommendedTextStyles& GetRecommendedTextStyles() { return m_recommendedStyles; }
    // What the idle step calls of the layers above: the queue of object
    // moves (flushed once per step) and the field refresher (true when a
    // field changed).
    void SetPendingMoveFlush(std::function<void()> flush) { m_pendingMoveFlush = std::move(flush); }
    void FlushPendingMoves();
    void SetFieldRefresher(std::function<bool()> refresh) { m_fieldRefresher = std::move(refresh); }
    // No view drags an object anchored in text (a document without views is idle).
    bool AreViewsIdle() const;
    // Lays the fields of the text out again that show something of the page
    // they stand on, on pages from `firstPage` on (-1: every field of the
    // text, also those of the document). The text's field walk lives above
    // this library: it registers how at start-up; without it nothing happens.
    using PageFieldRelayout = std::function<void(KendrelDoc&, int firstPage)>;
    static void SetPageFieldRelayout(PageFieldRelayout relayout);
    void RelayoutPageFields(int firstPage);
    // Hint 21 walks over the whole document (effects, gallery scheme colours).
    void SetEffectsRefresh(std::function<void()> refresh) { m_effectsRefresh = std::move(refresh); }

    // --- Picture workers ---
    // The export cache (pictures converted for publishing) and the
    // sub-sampling worker belong to the document: made on first use through
    // the factories start-up installs, stopped and dropped before the
    // document is emptied or dies (their workers take the document lock).
    using ExportCacheFactory =
        std::function<std::unique_ptr<IDocExportCache>(KendrelDoc&, const std::wstring& savedFolder)>;
    static void SetExportCacheFactory(ExportCacheFactory factory);

    // --- Stored preview ---
    // The picture a save keeps as "preview.jpg" for the open dialog, drawn
    // without a view by the renderer start-up installs (JPEG bytes; empty
    // when it cannot be drawn or encoded). Without a writer no preview is
    // stored.
    using PreviewWriter = std::function<std::string(KendrelDoc&)>;
    static void SetPreviewWriter(PreviewWriter writer);
    // Adds the preview to the package; false (with the error text) when a
    // document with pages gets none outside the "Template" mode, or the
    // archive refuses it.
    bool WritePreview(OCCompressionArchive& archive, std::wstring& errorText);
    // Null when none was asked for; with `create`, made when caching is on.
    IDocExportCache* GetExportCache(bool create);
    bool IsExportCachingEnabled() const { return m_exportCachingEnabled; }
    void SetExportCachingEnabled(bool enabled) { m_exportCachingEnabled = enabled; }
    // Queues a picture; nothing while caching is off or held.
    void UpdateExportCache(CObject* object);
    // The cache's folder; empty while caching is off or no cache could be made.
    std::filesystem::path GetExportCacheFolder();
    // Holding keeps the cache's workers from starting jobs (publishing, the
    // effects pass); releasing lets the queued ones go.
    void SetExportCacheHold(bool hold);
    bool IsExportCacheHeld() const { return m_exportCacheHeld; }
    // The sub-sampling worker: null from a factory that cannot make one (no
    // main view to report to); then nothing is queued.
    using SubsamplerFactory = std::function<std::unique_ptr<IDocSubsampler>(KendrelDoc&)>;
    static void SetSubsamplerFactory(SubsamplerFactory factory);
    void QueueBitmapSubsample(CObject* picture, int level);
    // Drops what is queued after the current job.
    void FlushSubsampling();
    // No worker, or nothing queued.
    bool IsSubsampleIdle() const;
    IDocSubsampler* GetSubsampler() const { return m_subsampler.get(); }

    // --- Text-engine listeners ---
    // Where a column of the document's text lies: the spread of the object
    // that holds it (following note containers) and the column's dirty
    // rectangle mapped through that object's transform to the smallest
    // enclosing rectangle on the spread. False when no object holds it or
    // the object lies on no spread. The object libraries above set it.
    using ColumnLocator =
        std::function<bool(const Story::CColumn& column, const CRect& dirty, Spread*& spread, CRect& spreadRect)>;
    void SetColumnLocator(ColumnLocator locator) { m_columnLocator = std::move(locator); }
    // A column was drawn again: hint 10 with the area on its spread, when
    // the column lies on a spread of this document. True when sent.
    bool OnTextDrawEvent(const Story::CColumn& column, const CRect& dirty);
    // Hint 16 with the story when it belongs to this document. True when sent.
    bool OnStoryChangeEvent(Story::CStory* story);
    // Hint 16 without an object when the selection is in this document's text.
    bool OnTextSelectionEvent(const Story::CSelection& selection);
    // Every story of the document's text laid out again from its start
    // (before a merge record is shown, the fields of every story change).
    void RelayoutAllStories();
    // The story is in this document's story root.
    bool IsOwnStory(const Story::CStory* story) const;
    // The spread is one of the document's own (pages, masters, typed,
    // hidden or the theme-graphic manager).
    bool HoldsSpread(const Spread* spread) const;

    // The address the site's FTP account publishes to ("WebSiteFTPInfoHTTPURL"):
    // an address that ends in neither a slash nor a backslash gets a slash.
    void SetFtpBaseAddress(std::wstring address);

    // --- Site pages ---
    // The page-file extensions that count as web pages (string 25079).
    static bool IsWebPageExtension(const std::wstring& extension);
    // The name a page would have without one of its own: "index" for page
    // 0, else "page<n>" counted from 1, with the site's page extension.
    std::wstring GetDefaultPageFileName(int pageIndex) const;
    std::wstring GetDefaultPageName(int pageIndex) const;
    // The page's stored file name, else its default made unique against
    // every other page's file name, stored or generated ("a" appended to
    // the name part). Empty past the last spread.
    std::wstring GetPageFileName(int pageIndex) const;
    // The file name without extension.
    std::wstring GetPageFileTitle(int pageIndex) const;
    // The page's title, else its default name; empty past the last spread.
    std::wstring GetPageTitle(int pageIndex) const;
    // Gives every page without a file name, title or page name its default,
    // file names made unique, so no two pages publish to one file.
    void FillMissingPageNames();
    void GetSpreadNames(std::vector<std::wstring>& names, bool masters) const;
    void GetPageNames(std::vector<std::wstring>& names, bool masters) const;
    // "<document name>_<index>_<m or s>"; empty outside the lists.
    std::wstring GetPageKeyName(int index, bool master) const;

    // --- Set-up and template folders ---
    // The author of new documents: the company in the wizard and template
    // modes, else the setting "Author Name".
    static std::wstring GetDefaultAuthor();
    // The folder a template key names ("USER_TEMPL": the user's templates);
    // empty when unknown.
    static std::filesystem::path GetTemplateFolder(const std::wstring& key);
    // "LastInitTemplate" resolved: "<key>%<relative path>". Empty when the
    // key or its folder is empty, or when the path would leave the folder.
    std::filesystem::path GetLastTemplatePath() const;
    // The template the site was made from or last took pages from, as that
    // key ("LastInitTemplate"): "<group>%<path>".
    const std::wstring& GetSiteTemplateKey() const { return m_site.lastInitTemplate; }
    void SetSiteTemplateKey(std::wstring key) { m_site.lastInitTemplate = std::move(key); }
    // A file of this product, judged without opening it as a document: a
    // package whose summary names the product. `extensionMatches` tells
    // whether the file has the document extension when the answer is no.
    static bool IsProductDocumentFile(const std::filesystem::path& path, bool& extensionMatches);

    // How a file would open: 1 a compound-storage document with a valid
    // signature, 3 a PDF file, 4 anything else (empty path, missing or
    // unreadable file). Never throws.
    static int GetFileKind(const std::filesystem::path& path);

    // The message for a failure to load or save the path.
    void ReportSaveLoadException(const std::filesystem::path& path, const CException& e, bool saving);

    // Page spreads and master spreads, by 0-based index; null out of range.
    // Inserting takes ownership; -1 inserts at the end.
    int GetSpreadCount() const override { return m_spreads.GetSize(); }
    Spread* GetSpread(int index) const { return m_spreads.GetSpread(index); }
    void InsertSpread(ISpread* spread, int index = -1);
    int GetMasterSpreadCount() const { return m_masterSpreads.GetSize(); }
    Spread* GetMasterSpread(int index) const { return m_masterSpreads.GetSpread(index); }
    void InsertMasterSpread(ISpread* spread, int index = -1);
    int IndexOfSpread(const Spread* spread, bool master) const;
    int IndexOfMasterSpread(const Spread* spread) const { return m_masterSpreads.IndexOf(spread); }
    // The spread that holds a document page; null without a page model.
    Spread* GetSpreadFromModel(int pageIndex) const;
    // The document index of the page an object lies on; -1 when none.
    int GetPageOfObject(DrawObject* object) const;

    // Every spread gets hint 61, then each leaves the document (its objects
    // are told), then all are deleted.
    void RemoveAllSpreads();
    // Hint 61 for each spread of the range, which is then taken out of the
    // list undeleted (the caller owns it). A range past the end does nothing.
    void RemoveSpreads(int start, int count);
    // Each master leaves the document, then all are deleted.
    void RemoveAllMasterSpreads();
    void RemoveMasterSpreads(int start, int count);

    // The typed spread of a kind; created (under the document lock) only when
    // create is set and the kind is 0 to 5 and its class is registered.
    // Without create the table is left as it is.
    Spread* GetTypedSpread(int kind, bool create);
    // The pasteboard of the studio mode (1 draw studio, 2 button studio,
    // otherwise normal editing), created when missing.
    Spread* GetModeSpread();
    // The same, made only with `create`: walks and idle work use it without,
    // so that looking at a document never changes what it saves.
    Spread* GetModeSpread(bool create);
    int GetStudioMode() const { return m_studioMode; }
    void SetStudioMode(int mode) { m_studioMode = mode; }

    // The document mode: 1 after construction and after every load; the
    // text commands insert page numbers only in mode 0. Setting it tells
    // every text layout the compose target of the new text objects (the
    // pass lives above this library and is set at start-up) and, outside a
    // load, sends hint 20.
    static constexpr int GetNewTextObjectMode() { return 1; }
    using DocModeChangePass = std::function<void(KendrelDoc&, int composeTarget)>;
    static void SetDocModeChangePass(DocModeChangePass pass);
    int GetDocMode() const { return m_docMode; }
    void SetDocMode(int mode);

    // Hidden spreads of the document, made on the first request with create
    // (when their classes are registered): two work spreads for previews and
    // exported objects outside the page list, and the studios' spreads.
    Spread* GetWorkSpread(bool create);
    Spread* GetSecondWorkSpread(bool create);
    Spread* GetDrawStudioSpread(bool create);
    Spread* GetButtonStudioSpread(bool create);

    // The theme-graphic manager (a spread), owned; null until the theme
    // graphics hand one over or one is asked for (when its class is
    // registered). Stored with the document ("ThemeGraphicMgr") when there
    // is one.
    Spread* GetThemeGraphicMgr() const;
    Spread* EnsureThemeGraphicMgr();
    void SetThemeGraphicMgr(std::unique_ptr<ISpread> manager);

    // The page model; null when none could be made.
    IDocModel* GetDocModel() const override { return m_docModel.get(); }
    void SetDocModel(std::unique_ptr<IDocModel> model);
    // Replaces the page model (kind 1 single, 2 multiple, 3 folding, 4
    // special folding; the sub-kind is the fold type) and moves every page's
    // and master page's content onto the new model's pages. Nothing happens
    // when the kind and sub-kind are the current ones unless forced. A null
    // size keeps the new model's default size.
    void ChangeDocModel(int kind, int subKind, const PageSize* size, bool portrait, bool force);
    // The same at the default page size, portrait.
    void ChangePageSize(int kind, int subKind) { ChangeDocModel(kind, subKind, nullptr, true, false); }
    int GetModelType() const { return m_modelType; }
    int GetModelSubType() const { return m_modelSubType; }

    // Handlers are not owned; each must be removed before it dies.
    void AddHintHandler(IHintHandler* handler);
    void RemoveHintHandler(IHintHandler* handler);
    // The document reacts to some hints first (pages inserted or removed,
    // effects to recompute); hints 17 and 33 stop there. Every other hint
    // goes to each handler but the sender, in the order they were added.
    void OnHint(int hint, CObject* object, IHintHandler* sender = nullptr);

    // The undo stacks are made by the command library, which lives above
    // this one: it registers how (its document stack) at start-up. Without a
    // factory a document has no stacks until one is installed.
    using UndoStackFactory = std::function<std::unique_ptr<OCCmdStack>(KendrelDoc*, unsigned levels)>;
    static void SetUndoStackFactory(UndoStackFactory factory);
    // The active main undo stack (the last of the list); null when none.
    // Steps may hold spreads and objects taken out of the document, so the
    // stacks go first when it dies.
    OCCmdStack* GetUndoStack() const { return m_undoStacks.empty() ? nullptr : m_undoStacks.back().get(); }
    // The stack commands use now: with `studio`, 1 the draw studio's and 2
    // the button studio's; without, the studio the document is in decides.
    // A navigation-bar document always uses the main stack.
    OCCmdStack* GetUndoStack(bool studio, int studioNumber) const;
    OCCmdStack* GetDrawStudioUndoStack() const { return m_drawStudioStack.get(); }
    OCCmdStack* GetButtonStudioUndoStack() const { return m_buttonStudioStack.get(); }
    // Replaces the active main stack (appends one when there is none); the
    // new stack's state counts as clean.
    void SetUndoStack(std::unique_ptr<OCCmdStack> stack);
    // Pushes a new active main stack; levels below 0 read "Undo/Redo Levels".
    OCCmdStack* AddUndoStack(int levels = -1);
    int GetUndoStackCount() const { return static_cast<int>(m_undoStacks.size()); }
    // Ends an editing mode's own stack. Merging (with two stacks at least)
    // puts its steps as one step, with the description, on the stack below;
    // discarding drops them.
    void PopAndMergeUndoStack(const std::wstring& description);
    void PopAndDiscardUndoStack();
    void SetConsolidatingStacks(bool on) { m_consolidatingStacks = on; }
    // A command group on the active stack, and giving up the open one.
    void OpenUndoGroup(const wchar_t* description = nullptr);
    void AbandonUndo();
    // Around a group of commands: the begin step takes the document lock and,
    // for the active stack when no group is open yet, sends hint 81; the end
    // step sends hint 82 when the last group closed and releases the lock.
    void OnCmdStackOpen(bool temporary);
    void OnCmdStackClose(bool temporary);

    // The document lock: recursive, taken through a scoped guard.
    OCCriticalSection& GetLock() { return m_lock; }
    using Lock = OCRecursiveLock;

    // The roots of the document's object trees (its spreads), not owned; the
    // tree walks that keep object names unique start from them.
    void AddTreeRoot(CObject* root);
    void RemoveTreeRoot(CObject* root);
    const std::vector<CObject*>& GetTreeRoots() const { return m_roots; }

    // Name counters: the next number for a base name, 1 the first time.
    int GetNextNameNumber(const std::wstring& baseName);

    // HTML ids (see HtmlIdRegistry). A fresh id is the prefix followed by the
    // prefix's next number; registering an id an object brings (with the
    // prefix of the object's own kind) moves the counter it matches exactly.
    std::wstring AssignNewHtmlId(const std::wstring& prefix);
    void RegisterHtmlId(const std::wstring& id, const std::wstring& ownPrefix = {});
    HtmlIdRegistry& GetHtmlIdRegistry() { return m_htmlIdRegistry; }
    bool IsHtmlIdUsed(const std::wstring& id) const { return m_htmlIdRegistry.IsUsed(id); }

    // The long operation running on the document (open, save, export), not
    // owned; null when none. Object records step it once each, so a
    // document's progress follows its objects. Set it through
    // LongOperationScope, which puts the previous one back.
    CKD6Progress* GetCurrentLongOp() const { return m_currentLongOp; }
    void SetCurrentLongOp(CKD6Progress* operation) { m_currentLongOp = operation; }
    void StepCurrentLongOp();
    // Makes a property-bag read or write one of this document: records find
    // the document through the session, and each object the session reads
    // or writes steps the current long operation. The session must not
    // outlive the document.
    void AttachSession(IPropSession& session);

private:
    void SendSpreadRemoving(ISpread* spread);
    // Stops and drops the picture workers; outside the document lock, which
    // their jobs take.
    void StopPictureWorkers();
    void WriteExportCachePath(IClassProperty* bag);
    void ReadExportCachePath(IClassProperty* bag);
    // Hints 11 and 12: the page count, the PDF slides and the page fields.
    void OnPagesChanged(const PagesHint& pages, bool inserted);
    ISpreadListObserver* SpreadListObserver() const;
    static std::unique_ptr<OrvelGDI::CGDIResourceManager> MakeResourceTable();
    bool OpenPackage(OCCompressionArchive& archive, const std::filesystem::path& path, bool autoSaveCopy);
    bool SafeSave(const std::filesystem::path& target);
    bool MakeBackup(const std::filesystem::path& target, std::wstring& errorText);
    bool ReportSaveFailure(const std::filesystem::path& target, const std::wstring& errorText);
    // A stored record object (null when absent); a record that does not
    // read refuses the document.
    static std::unique_ptr<CObject> ReadRecordObject(IClassProperty* bag, const wchar_t* key);
    void ReadSpreadFork(IClassProperty* bag, const wchar_t* fork, SpreadArray& list, bool keepEmpty);
    void ResetFileState();
    static std::unique_ptr<OCAttributesMgr> CreateDocSettings();
    ISpread* GetModeISpread();
    void CreateUndoStacks();
    void ClearUndoStacks();
    void MarkClean();
    static unsigned UndoLevels(int levels);
    void ReadAppSettings();
    void PreparePrinting(bool on);
    template <class T>
    void StoreGridSetting(T& member, const wchar_t* key, T value, bool notify);
    std::vector<std::wstring> EffectivePageFileNames() const;
    void OnStoryRootEvent(const Story::CEventRouter::Args& args);
    // A fresh own root when a maker is set and no outside root stands in.
    void RenewStoryRoot();
    void WriteKeyedObjects(IClassProperty* bag);
    // A keyed record of the key's class as the document makes it; null for
    // a key of no record or a class not registered.
    std::unique_ptr<CObject> MakeKeyedRecord(const std::wstring& key);
    void MakeDocumentRecords();
    CObject* GetStore(const wchar_t* key, bool create)
    {
        return create ? EnsureKeyedObject(key) : GetKeyedObject(key);
    }
    // The class-tagged records every site has, where missing.
    void MakeTaggedDefaults();
    // A record written as its own properties under the key, read into an
    // object of the class; a present key whose class cannot read refuses
    // the file.
    void ReadPlainChild(IClassProperty* bag, const wchar_t* key, const char* className);
    // The kept settings that follow the page model start again for the
    // pages there are; with a bag, only those the bag did not hold.
    void NotifyPageModelListeners(IClassProperty* readFrom);
    void ReadKeyedObjects(IClassProperty* bag);
    // The RSS feeds in their own fork ("RSS"); a document without feeds
    // writes none. A package without the fork opens without feeds.
    void WriteRSSFork(IPropSession& session) const;
    void ReadRSSFork(IPropSession& session);
    // After reading: the site colours resolve against the current scheme; an
    // older scheme record's own site colours become the document's.
    // `coloursStored`: the bag held site colours of its own.
    void AttachSiteColours(bool coloursStored);
    void MakeSiteColours();
    Spread* EnsureHiddenSpread(std::unique_ptr<ISpread>& slot, const char* className, bool create);

    int m_kind = 0;
    int m_publicationType = 1;
    int m_studioMode = 0;
    int m_docMode = 1;
    std::vector<IHintHandler*> m_hintHandlers;
    std::vector<CObject*> m_roots;
    OCCriticalSection m_lock;
    std::map<std::wstring, int> m_nameCounters;
    HtmlIdRegistry m_htmlIdRegistry;
    CKD6Progress* m_currentLongOp = nullptr;
    // Before the spreads: their objects let go of their resources first.
    std::unique_ptr<OrvelGDI::CGDIResourceManager> m_resources;
    // After the tree roots: a spread leaving the document unregisters itself.
    SpreadArray m_spreads{this};
    SpreadArray m_masterSpreads{this};
    SpreadArray m_typedSpreads{this, true};
    std::unique_ptr<ISpread> m_themeGraphicMgr;
    std::unique_ptr<ISpread> m_workSpread;
    std::unique_ptr<ISpread> m_secondWorkSpread;
    std::unique_ptr<ISpread> m_drawStudioSpread;
    std::unique_ptr<ISpread> m_buttonStudioSpread;
    std::unique_ptr<IDocModel> m_docModel;

    std::filesystem::path m_pathName;
    std::wstring m_title;
    std::filesystem::path m_lastPath;
    int m_openKind = OPEN_UNKNOWN;
    bool m_modified = false;
    bool m_modifiedFrozen = false;
    bool m_quiet = false;
    bool m_loading = false;
    bool m_loadedCleanly = false;
    bool m_backupFile = false;
    bool m_saveAsBackupFile = false;
    std::filesystem::path m_lastWritten; // the file the last successful save wrote
    bool m_summaryTitleDue = false;
    bool m_wizardDocument = false;
    bool m_wizardSavedPrevious = false;
    bool m_templateDocument = false;
    int m_modelType = 2;
    int m_modelSubType = -1;
    DocSignature m_signature;
    SiteSettings m_site;
    std::unique_ptr<CObject> m_siteStructure;
    static bool AcceptsKeyedObject(const std::wstring& key, const CObject* object);
    std::map<std::wstring, std::shared_ptr<CObject>> m_keyedObjects;
    std::vector<std::shared_ptr<CObject>> m_schemeTable;
    std::vector<std::shared_ptr<CObject>> m_siteResources;
    std::vector<std::wstring> m_schemeColourNames;
    std::unique_ptr<CObject> m_printServiceInfo;
    std::unique_ptr<CObject> m_objectStyleSheet;
    std::unique_ptr<CObject> m_rssFeeds;
    OCFFSummaryInfo m_summary;
    CFileLock m_fileLock;
    std::vector<std::filesystem::path> m_filesToDelete;
    std::unique_ptr<OCAutoSave> m_autoSave;
    Kernel::CPtr<OCFontMap> m_fontMap{new OCFontMap};
    std::unique_ptr<OCAttributesMgr> m_docSettings;
    CSnapGrid m_snapGrid;
    ColourManager m_colourManager;
    int m_snappingDistance = 5;
    int m_nudgeDistance = 750;
    bool m_backgroundSuspended = false;
    bool m_effectsDone = false;
    uint64_t m_effectsDue = 0;
    std::unique_ptr<DocThreadManager> m_threadManager;
    bool m_exportCachingEnabled = true;
    bool m_exportCacheHeld = false;
    std::unique_ptr<IDocExportCache> m_exportCache;
    std::unique_ptr<IDocSubsampler> m_subsampler;
    Story::CRoot* m_storyRoot = nullptr;
    uint64_t m_storyListener = 0;
    std::unique_ptr<Story::CRoot> m_ownStoryRoot;
    Story::RecommendedTextStyles m_recommendedStyles;
    Story::CSpell* m_attachedSpell = nullptr;
    ColumnLocator m_columnLocator;
    std::function<void()> m_pendingMoveFlush;
    std::function<bool()> m_fieldRefresher;
    std::function<void()> m_effectsRefresh;
    bool m_printSession = false;
    std::function<void(bool)> m_printPreparation;
    std::vector<std::unique_ptr<OCCmdStack>> m_undoStacks;
    std::unique_ptr<OCCmdStack> m_drawStudioStack;
    std::unique_ptr<OCCmdStack> m_buttonStudioStack;
    bool m_consolidatingStacks = false;
    const OCCmdStack* m_savedStack = nullptr;
    uint64_t m_savedPosition = 0;
    bool m_dirtyByContent = false;
};
