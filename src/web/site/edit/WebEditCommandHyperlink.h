#pragma once
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

// An object's link.
class WebEditCommandHyperlink : public WebEditCommand {
public:
    explicit WebEditCommandHyperlink(DrawObject* object);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandHyperlink>(*this); }
    bool CanShow() const override { return m_object.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object.Get() != nullptr; }
    void Edit(IWebEditHost& host) override;
    // Only for an object with a link (galleries keep their links per picture).
    bool ListsFiles() const override { return HasOwnLink(); }
    bool CanEditFromFiles() const override { return HasOwnLink(); }
    bool CanEditFromResources() const override { return HasOwnLink(); }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    bool HasOwnLink() const;
    TreeRef<DrawObject> m_object; // null once the object is deleted
};
