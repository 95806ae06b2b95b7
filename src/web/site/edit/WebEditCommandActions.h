#pragma once
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

// An object's actions (its hyperlink sheet).
class WebEditCommandActions : public WebEditCommand {
public:
    explicit WebEditCommandActions(DrawObject* object);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandActions>(*this); }
    bool CanShow() const override { return m_object.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object.Get() != nullptr; }
    void Edit(IWebEditHost& host) override;
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    void EditFromResources(IWebEditHost& host) override { Edit(host); }

private:
    TreeRef<DrawObject> m_object; // null once the object is deleted
};
