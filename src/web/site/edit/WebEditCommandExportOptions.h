#pragma once
#include "web/site/edit/WebEditCommandDrawObject.h"

// The web settings of a picture or object, at a page of its property sheet.
class WebEditCommandExportOptions : public WebEditCommandDrawObject {
public:
    WebEditCommandExportOptions(DrawObject* object, int page) : WebEditCommandDrawObject(object), m_page(page) {}
    // The copy opens the sheet on the page it showed last.
    std::unique_ptr<WebEditCommand> Clone() const override
    {
        return std::make_unique<WebEditCommandExportOptions>(GetObject(), -1);
    }
    int GetPage() const { return m_page; }
    bool ListsFiles() const override { return GetObject() != nullptr; }
    void Edit(IWebEditHost& host) override;
    void EditFromFiles(IWebEditHost& host) override { Edit(host); }
    bool CanEditFromFiles() const override { return GetObject() != nullptr; }
    bool CanEditFromResources() const override { return false; }

private:
    int m_page;
};
