#pragma once
// Rows of the site structure's own files: an attached HTML page and the
// file an off-site link publishes. Both edit through their property sheets
// and name only their own file.
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

class WebTreeExternalLink;
class WebTreeHtmlPage;

class WebEditCommandHtmlPage : public WebEditCommand {
public:
    explicit WebEditCommandHtmlPage(WebTreeHtmlPage* page);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandHtmlPage>(*this); }
    bool CanEdit() const override { return m_page.Get() != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return m_page.Get() != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    TreeRef<WebTreeHtmlPage> m_page; // null once the node is deleted
};

class WebEditCommandOffsitePage : public WebEditCommand {
public:
    explicit WebEditCommandOffsitePage(WebTreeExternalLink* node);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandOffsitePage>(*this); }
    bool CanEdit() const override { return m_node.Get() != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return m_node.Get() != nullptr; }
    bool CanEditFromResources() const override { return m_node.Get() != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    TreeRef<WebTreeExternalLink> m_node; // null once the node is deleted
};
