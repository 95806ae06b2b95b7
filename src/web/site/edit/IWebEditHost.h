#pragma once
// What a web edit command needs of the program: a way to show an item in
// the page view (select it and scroll to it) and the editors it opens. The
// main window answers; tests record the calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CRSSChannel;
class CRSSFeed;
class CRSSFeeds;
class CRSSItem;
class DrawObject;
class Hyperlink;
class KendrelDoc;
class Page;
class Spread;
class HTMLAnnotationListOwner;
class WebExportInfo;
class WebTreeExternalLink;
class WebTreeHtmlPage;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
class CStory;
}

class IWebEditHost {
public:
    virtual ~IWebEditHost() = default;

    virtual KendrelDoc* GetDocument() const = 0;

    virtual void ShowObject(DrawObject* object) = 0;
    virtual void ShowSpread(Spread* spread) = 0;
    virtual void ShowPage(Page* page) = 0;

    // The menu command that edits the object (0 when there is none).
    virtual unsigned GetEditCommandId(DrawObject* object) = 0;
    virtual void PostCommand(unsigned id) = 0;
    // Opens the object's own editor; `replacement` gets the new object when
    // the editor replaced it.
    virtual void EditObject(DrawObject* object, DrawObject** replacement) = 0;
    virtual void EditObjectHyperlink(DrawObject* object) = 0;
    virtual void EditHtmlId(DrawObject* object) = 0;
    // The object's web property sheet at a page (-1 the last one shown).
    virtual void EditWebObjectProperties(DrawObject* object, int page) = 0;
    // The object's web property sheet on a copy of its export settings;
    // true when the user confirmed, `settings` then holding the edit. No
    // sheet (the default) is a cancel.
    virtual bool EditWebExportSettings(DrawObject* object, WebExportInfo& settings) { return false; }
    // The properties of an attached HTML page; the sheet of an off-site
    // link; the HTML code editor of an object or page. Nothing by default.
    virtual void EditHtmlPageProperties(WebTreeHtmlPage* page) {}
    virtual void EditOffsiteLink(WebTreeExternalLink* node) {}
    virtual void EditHtmlCode(HTMLAnnotationListOwner* owner, DrawObject* object) {}
    // Selects characters from..to of the story in the view and scrolls to
    // them; opens the link editor on them. Nothing by default.
    virtual void ShowTextPosition(Story::CStory* story, size_t from) {}
    virtual void EditTextLink(Story::CStory* story, size_t from, size_t to) {}
    // The text format dialog at a page (its value) for the whole text of the
    // story; true when the user confirmed, the deltas then holding what the
    // dialog changed. No dialog (the default) is a cancel.
    virtual bool EditTextFormat(Story::CStory* story, int page, Story::CParaAttsDelta& paragraphs,
                                Story::CGlyphAttsDelta& glyphs)
    {
        return false;
    }
    // The feed manager at a feed: true when confirmed, `edited` then the
    // whole new set of feeds. No dialog (the default) is a cancel.
    virtual bool EditFeeds(const std::wstring& feedName, CRSSFeed* feed, std::unique_ptr<CRSSFeeds>& edited)
    {
        return false;
    }
    // The link-only sheet on a copy of a feed link (null: none); the feed
    // image dialog; the podcast episode dialog with the file's size and
    // type. True when confirmed, the arguments then holding the edit.
    virtual bool EditFeedLink(std::unique_ptr<Hyperlink>& link) { return false; }
    virtual bool EditFeedImage(CRSSChannel* channel, std::unique_ptr<Hyperlink>& image) { return false; }
    virtual bool EditFeedEnclosure(CRSSItem* item, std::unique_ptr<Hyperlink>& enclosure, int32_t& fileSize,
                                   std::wstring& mimeType)
    {
        return false;
    }
    // The master page properties set to the master.
    virtual void EditMasterPageProperties(Spread* master) {}
    virtual void EditActions(DrawObject* object) = 0;
    virtual void EditSiteProperties(int page) = 0;
    virtual void EditPageProperties(Spread* spread, int page) = 0;
    virtual void OpenSiteManager(int pageKind) = 0;
};
