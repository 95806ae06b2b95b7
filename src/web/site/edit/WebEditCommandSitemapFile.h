#pragma once
#include "web/site/edit/WebEditCommandRobotsFile.h"

// The sitemap row: the same page of the site properties, its own file first.
class WebEditCommandSitemapFile : public WebEditCommandRobotsFile {
public:
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandSitemapFile>(*this); }
    // The sitemap first, then the robots file.
    void VisitFiles(WebFileVisitor& walk) override;
};
