#pragma once
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

class HTMLAnnotationListOwner;

// The HTML code the user added to an object or a page: shown by selecting
// the object, edited in the code editor, and naming the files the code
// brings along.
class WebEditCommandEditHTML : public WebEditCommand {
public:
    // `object` is the owner's object (null for a page's code). The owner is
    // the object itself, a part of it (a table cell), or a node of its own
    // (a page, an attached HTML page); it counts as gone with what carries it.
    WebEditCommandEditHTML(DrawObject* object, HTMLAnnotationListOwner* owner);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandEditHTML>(*this); }
    bool CanShow() const override { return m_object.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return GetOwner() != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return GetOwner() != nullptr; }
    bool CanEditFromResources() const override { return GetOwner() != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    HTMLAnnotationListOwner* GetOwner() const;

    TreeRef<DrawObject> m_object;
    TreeRef<Tree> m_carrier; // what holds the owner
    HTMLAnnotationListOwner* m_owner;
};
