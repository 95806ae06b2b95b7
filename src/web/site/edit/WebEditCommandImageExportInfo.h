#pragma once
#include "web/site/edit/WebEditCommandDrawObject.h"

// A picture's export settings, edited on a copy in the web property sheet;
// a confirmed edit becomes one undoable step on the held document.
class WebEditCommandImageExportInfo : public WebEditCommandDrawObject {
public:
    WebEditCommandImageExportInfo(DrawObject* object, KendrelDoc* document)
        : WebEditCommandDrawObject(object), m_document(document)
    {
    }
    std::unique_ptr<WebEditCommand> Clone() const override
    {
        return std::make_unique<WebEditCommandImageExportInfo>(*this);
    }
    void Edit(IWebEditHost& host) override;

private:
    KendrelDoc* m_document;
};
