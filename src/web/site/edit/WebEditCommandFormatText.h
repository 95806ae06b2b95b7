#pragma once
// The text format of a text object, for its whole text: the format dialog's
// changes become one undo step, and text the site publishes as HTML text is
// then repaired of what HTML cannot show, in the same step.
#include "objects/TreeRef.h"
#include "web/site/edit/WebEditCommand.h"

class WebEditCommandFormatText : public WebEditCommand {
public:
    // `page` is the dialog's page value.
    WebEditCommandFormatText(DrawObject* object, int page, KendrelDoc* document);
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandFormatText>(*this); }

    bool CanShow() const override { return m_object.Get() != nullptr; }
    void Show(IWebEditHost& host) override;
    bool CanEdit() const override { return m_object.Get() != nullptr; }
    // Nothing for an object that is not a text object.
    void Edit(IWebEditHost& host) override;

private:
    TreeRef<DrawObject> m_object; // null once the object is deleted
    int m_page;
    KendrelDoc* m_document;
};
