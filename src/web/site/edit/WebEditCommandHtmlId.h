#pragma once
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

// An object's HTML id.
class WebEditCommandHtmlId : public WebEditCommand {
public:
    explicit WebEditCommandHtmlId(DrawObject* object);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandHtmlId>(*this); }
    bool CanShow() const override { return m_object.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object.Get() != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return m_object.Get() != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    TreeRef<DrawObject> m_object; // null once the object is deleted
};
