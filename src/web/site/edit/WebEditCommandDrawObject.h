#pragma once
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

// A page object: shown by selecting it, edited through its edit command.
class WebEditCommandDrawObject : public WebEditCommand {
public:
    explicit WebEditCommandDrawObject(DrawObject* object);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandDrawObject>(*this); }
    DrawObject* GetObject() const { return m_object.Get(); }

    bool CanShow() const override { return m_object.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object.Get() != nullptr; }
    // Posts the object's edit command; nothing when it has none.
    void Edit(IWebEditHost& host) override;
    // Objects whose editor is their own dialog (media, applets, forms,
    // rollovers, inline frames, navigation bars).
    bool CanEditFromFiles() const override;
    // The object's editor directly.
    void EditFromFiles(IWebEditHost& host) override;
    void VisitFiles(WebFileVisitor& walk) override;
    bool CanEditFromResources() const override { return m_object.Get() != nullptr; }
    void EditFromResources(IWebEditHost& host) override;

protected:
    TreeRef<DrawObject> m_object; // null once the object is deleted
};
