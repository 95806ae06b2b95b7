#pragma once
#include "web/site/edit/WebEditCommand.h"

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
