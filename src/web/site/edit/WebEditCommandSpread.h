#pragma once
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

// A page: its properties at a page of their dialog.
class WebEditCommandSpread : public WebEditCommand {
public:
    WebEditCommandSpread(Spread* spread, int page);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandSpread>(*this); }
    bool CanShow() const override { return m_spread.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_spread.Get() != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    bool CanEditFromResources() const override { return true; }
    // The page's own files, none of its objects.
    void VisitFiles(WebFileVisitor& walk) override;

private:
    TreeRef<Spread> m_spread; // null once the page is deleted
    int m_page;
};

// A master page: shown at its first page, edited in the master page
// properties. It publishes no file of its own (its objects are walked with
// the pages that show them).
class WebEditCommandMasterSpread : public WebEditCommand {
public:
    explicit WebEditCommandMasterSpread(Spread* master);
    std::unique_ptr<WebEditCommand> Clone() const override
    {
        return std::make_unique<WebEditCommandMasterSpread>(*this);
    }
    bool CanShow() const override { return m_master.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_master.Get() != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    bool CanEditFromResources() const override { return true; }

private:
    TreeRef<Spread> m_master; // null once the master is deleted
};
