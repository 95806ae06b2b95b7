#pragma once
// What quick publishing keeps in the document: the site's base address, the
// browser the page opens in and the chosen FTP account.
#include "platform/net/FTPInfoContainer.h"

#include <string>

class IQuickPublishSite : public FTPInfoContainer {
public:
    virtual void SetSiteUrl(const std::wstring& url) = 0;
    virtual std::wstring GetBrowserName() const = 0;
    virtual void SetBrowserName(const std::wstring& name) = 0;
};
