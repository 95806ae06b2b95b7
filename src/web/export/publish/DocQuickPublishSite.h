#pragma once
// Quick publishing's settings as the document keeps them: the site's base
// address, the browser that shows the published page and the account it
// last published with (by name; the account itself stays in the user's
// account list, its password in the keyring).
#include "web/export/publish/IQuickPublishSite.h"

class KendrelDoc;

class DocQuickPublishSite : public IQuickPublishSite {
public:
    explicit DocQuickPublishSite(KendrelDoc& document) : m_document(document) {}

    std::wstring GetSiteUrl() const override;
    void SetSiteUrl(const std::wstring& url) override;
    std::wstring GetBrowserName() const override;
    void SetBrowserName(const std::wstring& name) override;
    // The chosen account's name, for the document to remember.
    void StoreChosenAccount();

private:
    KendrelDoc& m_document;
};
