#pragma once
#include "web/site/edit/WebEditCommand.h"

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
