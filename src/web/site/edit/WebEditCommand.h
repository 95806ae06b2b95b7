#pragma once
// What a row of a site list (a file of the site file tree, a publish
// warning, a checker finding) knows of its item: it can show it, open the
// editor for it, and name the published files an edit may change (through
// the site file walk). Not an undoable command: the editors it opens make
// their own. Holds plain pointers to document objects; owned by its row and
// copied with Clone.
#include <memory>
#include <string>

class DrawObject;
class IWebEditHost;
class KendrelDoc;
class Spread;
class WebFileVisitor;

class WebEditCommand {
public:
    virtual ~WebEditCommand() = default;

    virtual std::unique_ptr<WebEditCommand> Clone() const { return std::make_unique<WebEditCommand>(*this); }
    virtual bool CanShow() const { return false; }
    virtual void Show(IWebEditHost&) {}
    virtual bool CanEdit() const { return false; }
    virtual void Edit(IWebEditHost&) {}
    virtual bool ListsFiles() const { return false; }
    virtual bool CanEditFromFiles() const { return false; }
    virtual void EditFromFiles(IWebEditHost& host)
    {
        if (CanEditFromFiles())
            Edit(host);
    }
    // Reports the item's own files to the walk, and nothing else.
    virtual void VisitFiles(WebFileVisitor&) {}
    virtual bool CanEditFromResources() const { return false; }
    virtual void EditFromResources(IWebEditHost& host) { Edit(host); }
};

// A page object: shown by selecting it, edited through its edit command.
class WebEditCommandDrawObject : public WebEditCommand {
public:
    explicit WebEditCommandDrawObject(DrawObject* object) : m_object(object) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandDrawObject>(*this); }
    DrawObject* GetObject() const { return m_object; }

    bool CanShow() const override { return m_object != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object != nullptr; }
    // Posts the object's edit command; nothing when it has none.
    void Edit(IWebEditHost& host) override;
    // Objects whose editor is their own dialog (media, applets, forms,
    // rollovers, inline frames, navigation bars).
    bool CanEditFromFiles() const override;
    // The object's editor directly.
    void EditFromFiles(IWebEditHost& host) override;
    void VisitFiles(WebFileVisitor& walk) override;
    bool CanEditFromResources() const override { return m_object != nullptr; }
    void EditFromResources(IWebEditHost& host) override;

protected:
    DrawObject* m_object;
};

// The web settings of a picture or object, at a page of its property sheet.
class WebEditCommandExportOptions : public WebEditCommandDrawObject {
public:
    WebEditCommandExportOptions(DrawObject* object, int page) : WebEditCommandDrawObject(object), m_page(page) {}
    // The copy opens the sheet on the page it showed last.
    std::unique_ptr<WebEditCommand> Clone() const override
    {
        return std::make_unique<WebEditCommandExportOptions>(m_object, -1);
    }
    int GetPage() const { return m_page; }
    bool ListsFiles() const override { return m_object != nullptr; }
    void Edit(IWebEditHost& host) override;
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    bool CanEditFromFiles() const override { return m_object != nullptr; }
    bool CanEditFromResources() const override { return false; }

private:
    int m_page;
};

// An object's link.
class WebEditCommandHyperlink : public WebEditCommand {
public:
    explicit WebEditCommandHyperlink(DrawObject* object) : m_object(object) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandHyperlink>(*this); }
    bool CanShow() const override { return m_object != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object != nullptr; }
    void Edit(IWebEditHost& host) override;
    // Only for an object with a link (galleries keep their links per picture).
    bool ListsFiles() const override { return HasOwnLink(); }
    bool CanEditFromFiles() const override { return HasOwnLink(); }
    bool CanEditFromResources() const override { return HasOwnLink(); }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    bool HasOwnLink() const;
    DrawObject* m_object;
};

// An object's HTML id.
class WebEditCommandHtmlId : public WebEditCommand {
public:
    explicit WebEditCommandHtmlId(DrawObject* object) : m_object(object) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandHtmlId>(*this); }
    bool CanShow() const override { return m_object != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return m_object != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    DrawObject* m_object;
};

// An object's actions (its hyperlink sheet).
class WebEditCommandActions : public WebEditCommand {
public:
    explicit WebEditCommandActions(DrawObject* object) : m_object(object) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandActions>(*this); }
    bool CanShow() const override { return m_object != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object != nullptr; }
    void Edit(IWebEditHost& host) override;
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    void EditFromResources(IWebEditHost& host) override { Edit(host); }

private:
    DrawObject* m_object;
};

// A page: its properties at a page of their dialog.
class WebEditCommandSpread : public WebEditCommand {
public:
    WebEditCommandSpread(Spread* spread, int page) : m_spread(spread), m_page(page) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandSpread>(*this); }
    bool CanShow() const override { return m_spread != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_spread != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    bool CanEditFromResources() const override { return true; }
    // The page's own files, none of its objects.
    void VisitFiles(WebFileVisitor& walk) override;

private:
    Spread* m_spread;
    int m_page;
};

// The robots file and the sitemap: the site properties' search engine page.
class WebEditCommandRobotsFile : public WebEditCommand {
public:
    static constexpr int kSearchEnginePage = 15;
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandRobotsFile>(*this); }
    bool CanEdit() const override { return true; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    // The robots file first, then the sitemap.
    void VisitFiles(WebFileVisitor& walk) override;
};

class WebEditCommandSitemapFile : public WebEditCommandRobotsFile {
public:
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandSitemapFile>(*this); }
    // The sitemap first, then the robots file.
    void VisitFiles(WebFileVisitor& walk) override;
};

// The site properties at one of their pages (12 the favourites icon).
class WebEditCommandSiteProperties : public WebEditCommand {
public:
    explicit WebEditCommandSiteProperties(int page) : m_page(page) {}
    std::unique_ptr<WebEditCommand> Clone() const override
    {
        return std::make_unique<WebEditCommandSiteProperties>(*this);
    }
    bool CanEdit() const override { return true; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    bool CanEditFromResources() const override { return true; }

private:
    int m_page;
};

// A file of the site: the site manager's file page.
class WebEditCommandFileManager : public WebEditCommand {
public:
    static constexpr int kFileManagerPage = 19;
    explicit WebEditCommandFileManager(std::wstring sitePath) : m_sitePath(std::move(sitePath)) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandFileManager>(*this); }
    const std::wstring& GetSitePath() const { return m_sitePath; }
    bool CanEdit() const override { return true; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }

private:
    std::wstring m_sitePath;
};
