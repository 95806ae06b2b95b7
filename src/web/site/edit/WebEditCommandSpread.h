#pragma once
#include "web/site/edit/WebEditCommand.h"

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

// A master page: shown at its first page, edited in the master page
// properties. It publishes no file of its own (its objects are walked with
// the pages that show them).
class WebEditCommandMasterSpread : public WebEditCommand {
public:
    explicit WebEditCommandMasterSpread(Spread* master) : m_master(master) {}
    std::unique_ptr<WebEditCommand> Clone() const override
    {
        return std::make_unique<WebEditCommandMasterSpread>(*this);
    }
    bool CanShow() const override { return m_master != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_master != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    bool CanEditFromResources() const override { return true; }

private:
    Spread* m_master;
};
