#pragma once
#include "web/site/edit/WebEditCommand.h"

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
