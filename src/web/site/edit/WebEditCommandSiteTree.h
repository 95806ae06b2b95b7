#pragma once
// Rows of the site structure's own files: an attached HTML page and the
// file an off-site link publishes. Both edit through their property sheets
// and name only their own file.
#include "web/site/edit/WebEditCommand.h"

class WebTreeExternalLink;
class WebTreeHtmlPage;

class WebEditCommandHtmlPage : public WebEditCommand {
public:
    explicit WebEditCommandHtmlPage(WebTreeHtmlPage* page) : m_page(page) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandHtmlPage>(*this); }
    bool CanEdit() const override { return m_page != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return m_page != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    WebTreeHtmlPage* m_page;
};

class WebEditCommandOffsitePage : public WebEditCommand {
public:
    explicit WebEditCommandOffsitePage(WebTreeExternalLink* node) : m_node(node) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandOffsitePage>(*this); }
    bool CanEdit() const override { return m_node != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return m_node != nullptr; }
    bool CanEditFromResources() const override { return m_node != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    WebTreeExternalLink* m_node;
};
