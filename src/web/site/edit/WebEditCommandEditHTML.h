#pragma once
#include "web/site/edit/WebEditCommand.h"

class HTMLAnnotationListOwner;

// The HTML code the user added to an object or a page: shown by selecting
// the object, edited in the code editor, and naming the files the code
// brings along.
class WebEditCommandEditHTML : public WebEditCommand {
public:
    // `object` is the owner's object (null for a page's code).
    WebEditCommandEditHTML(DrawObject* object, HTMLAnnotationListOwner* owner) : m_object(object), m_owner(owner) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandEditHTML>(*this); }
    bool CanShow() const override { return m_object != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_owner != nullptr; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return m_owner != nullptr; }
    bool CanEditFromResources() const override { return m_owner != nullptr; }
    void VisitFiles(WebFileVisitor& walk) override;

private:
    DrawObject* m_object;
    HTMLAnnotationListOwner* m_owner;
};
