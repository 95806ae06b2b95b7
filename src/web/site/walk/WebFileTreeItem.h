#pragma once
// One published file (or folder) as the site's file lists show it: what
// kind of source makes it (a page, a picture, a linked file, the robots
// file ...), the source itself, where the document keeps its location, and
// the row text (a file name). The questions a file tree asks of a row
// (description, icon, rename, move) are answered by the behaviour kinds
// built above the walk; this base answers "no" to each. The walk makes its
// items through Make, which uses those kinds once they are installed.
#include <functional>
#include <memory>
#include <string>

class CRSSChannel;
class CRSSFeed;
class CRSSItem;
class DrawObject;
class KendrelDoc;
class Spread;
class WebEditCommand;
class WebExportInfo;
class WebSiteDirectory;
class WebSiteDirectoryConnection;
class WebTree;

namespace OrvelGDI {
class DocResource;
}
namespace Story {
class CStory;
}

class WebFileTreeItem {
public:
    enum class Kind {
        kSpread,            // a page's HTML file
        kRedirect,          // the file a page's redirect link publishes
        kBkSound,           // a page's background sound
        kDrawObject,        // a picture written for an object
        kAnimatedGIF,       // an animated GIF copied as it is
        kHyperlinkedFile,   // a file an object links to
        kHyperlinkedImage,  // a picture an object links to
        kSitemap,
        kRobot,
        kSiteResource,
        kHtmlPage,          // an attached HTML page of the site structure
        kOffsitePage,       // a file an off-site link of the site structure publishes
        kAnnoResource,      // a file that HTML code added to an object or page brings
        kNavTreeFile,       // a file an entry of an object's own navigation menu links to
        kHyperlinkedTextFile, // a file a run of text links to
        kDocColoursBkImage, // a picture of the site's background
        kBkImage,           // a picture of a page's (or its master's) own background
        kFavIcon,           // the site's favicon
        kRSSFeed,           // a feed's RSS file
        kRSSChannelLink,    // a file a feed's channel links to
        kRSSChannelImage,   // a podcast's picture, a file of the site
        kRSSItemLink,       // a file an article of a feed links to
        kRSSItemEnclosure,  // an episode's media file
        kJavaAppletClass,   // an applet's class file or archive
        kJavaAppletResource, // a further file an applet needs
        kAnimMarqueeHyperlinkedFile, // a file a marquee's message links to
        kVideo,             // the file a video links to
        kGlyphObject,       // a picture placed in the line of a text
        kAnnoResourceGlyphObject, // a file the HTML code of an object in a text brings
        kDir,               // a folder of the site
    };

    // What a rename or move needs of the user: warnings, yes/no questions
    // (true: yes) and the upper-case question of ConfirmLowerCaseName
    // (1 lower-case, 0 keep, -1 cancelled). Empty members stay silent.
    struct Ui {
        std::function<void(const std::wstring&)> warn;
        std::function<bool(const std::wstring&)> confirm;
        std::function<int(const std::wstring&)> askLowerCase;
    };

    using Factory = std::function<std::unique_ptr<WebFileTreeItem>(Kind, KendrelDoc*, std::wstring)>;
    // The item of a kind; a plain item until a factory is installed.
    static std::unique_ptr<WebFileTreeItem> Make(Kind kind, KendrelDoc* document, std::wstring displayText);
    static void SetFactory(Factory factory);

    WebFileTreeItem(Kind kind, KendrelDoc* document, std::wstring displayText)
        : m_kind(kind), m_document(document), m_displayText(std::move(displayText))
    {
    }
    virtual ~WebFileTreeItem();
    WebFileTreeItem(const WebFileTreeItem&) = delete;
    WebFileTreeItem& operator=(const WebFileTreeItem&) = delete;

    Kind GetKind() const { return m_kind; }
    KendrelDoc* GetDocument() const { return m_document; }
    // The row text: the file's name.
    virtual std::wstring GetDisplayText() const { return m_displayText; }
    // What the file is for ("Background image for Home").
    virtual std::wstring GetDescription() const { return {}; }
    virtual bool IsFolder() const { return false; }
    virtual bool CanMove() const { return false; }
    // Moves the file into the folder as one undoable step; false when
    // nothing was done.
    virtual bool MoveTo(WebSiteDirectory* folder, const Ui& ui);
    virtual bool CanRename() const { return false; }
    // `siblingTaken` tells whether another row beside this one has a name.
    virtual bool Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken,
                        const Ui& ui);
    virtual bool CanDelete() const { return false; }
    virtual bool CanChangeExtension() const { return true; }
    // The extensions a new name may end in (',' or ';' between them, empty:
    // any) and the one a wrong extension becomes.
    virtual void GetExtensionRules(std::wstring& allowed, std::wstring& defaultExtension) const;
    // Icon indices of the row, normal and selected.
    virtual void GetImages(int& image, int& selected) const { image = selected = 2; }
    // Shows the source in the page view and opens its editor; null: none.
    // Made on the first request, when the source is known.
    WebEditCommand* GetEditCommand() const
    {
        if (!m_commandMade) {
            m_editCommand = MakeEditCommand();
            m_commandMade = true;
        }
        return m_editCommand.get();
    }

    // Where the document keeps the file's location (null when the walk
    // reported a copy): an output file or folder connection, or a picture's
    // export settings.
    WebSiteDirectoryConnection* GetLocation() const { return m_location; }
    void SetLocation(WebSiteDirectoryConnection* location) { m_location = location; }
    WebExportInfo* GetExportInfo() const { return m_settings; }
    void SetExportInfo(WebExportInfo* settings) { m_settings = settings; }
    // A folder row's folder.
    WebSiteDirectory* GetFolder() const { return m_folder; }
    void SetFolder(WebSiteDirectory* folder) { m_folder = folder; }

    // The source, where the kind has one.
    Spread* GetSpread() const { return m_spread; }
    DrawObject* GetObject() const { return m_object; }
    OrvelGDI::DocResource* GetResource() const { return m_resource; }
    WebFileTreeItem& SetSource(Spread* spread, DrawObject* object, OrvelGDI::DocResource* resource)
    {
        m_spread = spread;
        m_object = object;
        m_resource = resource;
        return *this;
    }

    // The feed, channel or article a feed's file comes from.
    struct FeedSource {
        CRSSFeed* feed = nullptr;
        CRSSChannel* channel = nullptr;
        CRSSItem* item = nullptr;
        bool operator==(const FeedSource&) const = default;
    };
    const FeedSource& GetFeedSource() const { return m_feedSource; }
    void SetFeedSource(const FeedSource& source) { m_feedSource = source; }
    // The node of the site structure a file comes from (an attached HTML
    // page, an off-site link), and the run of text a linked file comes
    // from: kept by the kinds that edit them.
    virtual void SetSiteNode(WebTree*) {}
    virtual void SetTextRun(Story::CStory*, size_t, size_t) {}

    // Same kind of source with the same row text.
    bool IsSameKind(const WebFileTreeItem& other) const
    {
        return m_kind == other.m_kind && GetDisplayText() == other.GetDisplayText();
    }
    // The same source of the same kind.
    bool IsSame(const WebFileTreeItem& other) const
    {
        return IsSameKind(other) && m_spread == other.m_spread && m_object == other.m_object &&
               m_resource == other.m_resource && m_folder == other.m_folder && m_feedSource == other.m_feedSource;
    }

protected:
    // Shared so that this layer need not know the command's class (the
    // edit commands are built on the walk).
    virtual std::shared_ptr<WebEditCommand> MakeEditCommand() const { return nullptr; }

private:
    Kind m_kind;
    KendrelDoc* m_document;
    std::wstring m_displayText;
    Spread* m_spread = nullptr;
    DrawObject* m_object = nullptr;
    OrvelGDI::DocResource* m_resource = nullptr;
    WebSiteDirectoryConnection* m_location = nullptr;
    WebExportInfo* m_settings = nullptr;
    WebSiteDirectory* m_folder = nullptr;
    FeedSource m_feedSource;
    mutable std::shared_ptr<WebEditCommand> m_editCommand;
    mutable bool m_commandMade = false;
};
