#pragma once
#include "web/site/edit/WebEditCommand.h"

#include <string>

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
