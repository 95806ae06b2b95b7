#pragma once
// One published file as the site's file lists show it: what kind of source
// makes it (a page, a picture, a linked file, the robots file ...), the
// source itself, and the row text (a file name).
#include <string>

class DrawObject;
class KendrelDoc;
class Spread;

namespace OrvelGDI {
class DocResource;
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
    };

    WebFileTreeItem(Kind kind, KendrelDoc* document, std::wstring displayText)
        : m_kind(kind), m_document(document), m_displayText(std::move(displayText))
    {
    }
    virtual ~WebFileTreeItem() = default;

    Kind GetKind() const { return m_kind; }
    KendrelDoc* GetDocument() const { return m_document; }
    // The row text: the file's name.
    const std::wstring& GetDisplayText() const { return m_displayText; }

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

    // Same kind of source with the same row text.
    bool IsSameKind(const WebFileTreeItem& other) const
    {
        return m_kind == other.m_kind && m_displayText == other.m_displayText;
    }
    // The same source of the same kind.
    bool IsSame(const WebFileTreeItem& other) const
    {
        return IsSameKind(other) && m_spread == other.m_spread && m_object == other.m_object &&
               m_resource == other.m_resource;
    }

private:
    Kind m_kind;
    KendrelDoc* m_document;
    std::wstring m_displayText;
    Spread* m_spread = nullptr;
    DrawObject* m_object = nullptr;
    OrvelGDI::DocResource* m_resource = nullptr;
};
