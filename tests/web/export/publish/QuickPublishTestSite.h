#pragma once
// What quick publishing keeps of a site, held in plain fields for tests.
#include "web/export/publish/IQuickPublishSite.h"

#include <string>

namespace vt::test {

struct QuickPublishTestSite : IQuickPublishSite {
    std::wstring url, browser;
    std::wstring GetSiteUrl() const override { return url; }
    void SetSiteUrl(const std::wstring& u) override { url = u; }
    std::wstring GetBrowserName() const override { return browser; }
    void SetBrowserName(const std::wstring& b) override { browser = b; }
};

} // namespace vt::test
