#pragma once
// The File menu's publishing commands: publish to a folder, to the web by
// FTP, quick publish of the current page, export as HTML, preview in the
// browser and view the site online. The publish button runs the kind of
// publishing last chosen from its menu.
#include "platform/classlib/CCmdTarget.h"

#include <functional>

class IPublishPrompt;
class KendrelDoc;

class FileCmdTarget : public CCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : unsigned {
        ID_PREVIEW_IN_BROWSER = 34521,
        ID_EXPORT_HTML = 40503,
        ID_VIEW_SITE_ONLINE = 40533,
        ID_PUBLISH_SITE = 40534,
        ID_QUICK_PUBLISH = 40535,
        ID_QUICK_PUBLISH_MENU = 40536,
        ID_QUICK_PUBLISH_CONFIG = 40537,
        ID_PUBLISH_FOLDER = 40538,
        ID_PUBLISH_FOLDER_MENU = 40539,
        ID_PUBLISH_WEB = 40540,
        ID_PUBLISH_WEB_MENU = 40541,
        ID_QUICK_PUBLISH_2 = 40765,
    };

    // `document` gives the open document (or null); the prompt is not owned.
    FileCmdTarget(std::function<KendrelDoc*()> document, IPublishPrompt* prompt);

    // The kind of publishing the publish button runs, for the whole run.
    static unsigned GetLastPublishCommand();
    static void SetLastPublishCommand(unsigned id);

    // The prompt that answers the commands' questions (not owned).
    void SetPrompt(IPublishPrompt* prompt) { m_prompt = prompt; }
    IPublishPrompt* GetPrompt() const { return m_prompt; }

    // The current page offered first (the active view's page); 0 without a view.
    void SetCurrentPage(int page) { m_currentPage = page; }

    // Each answers whether anything was published.
    bool PublishToFolder();
    bool PublishToWeb();
    bool QuickPublish();
    bool PreviewInBrowser();
    // The site properties first, then the pre-export check (asking whether
    // to go on when it finds problems), then publishing to a folder.
    bool ExportAsHtml();
    bool ViewSiteOnline();

private:
    void OnPublishSite();
    void OnPublishFolder() { PublishToFolder(); }
    void OnPublishFolderMenu();
    void OnPublishWeb() { PublishToWeb(); }
    void OnPublishWebMenu();
    void OnQuickPublish() { QuickPublish(); }
    void OnQuickPublishMenu();
    void OnQuickPublishConfig();
    void OnExportHtml() { ExportAsHtml(); }
    void OnPreview() { PreviewInBrowser(); }
    void OnViewSiteOnline() { ViewSiteOnline(); }
    void OnUpdateNeedsPages(CCmdUI* ui);
    void OnUpdateAlways(CCmdUI* ui);
    void OnUpdatePublishSite(CCmdUI* ui);

    KendrelDoc* Document() const;
    bool HasPages() const;

    std::function<KendrelDoc*()> m_document;
    IPublishPrompt* m_prompt;
    int m_currentPage = 0;
};
