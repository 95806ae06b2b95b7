#include "web/site/walk/WebFileTreeItem.h"

#include <mutex>

namespace {

std::mutex g_factoryLock;

WebFileTreeItem::Factory& InstalledFactory()
{
    static WebFileTreeItem::Factory factory;
    return factory;
}

} // namespace

WebFileTreeItem::~WebFileTreeItem() = default;

std::unique_ptr<WebFileTreeItem> WebFileTreeItem::Make(Kind kind, KendrelDoc* document, std::wstring displayText)
{
    Factory factory;
    {
        std::lock_guard lock(g_factoryLock);
        factory = InstalledFactory();
    }
    if (factory)
        if (std::unique_ptr<WebFileTreeItem> made = factory(kind, document, displayText))
            return made;
    return std::make_unique<WebFileTreeItem>(kind, document, std::move(displayText));
}

void WebFileTreeItem::SetFactory(Factory factory)
{
    std::lock_guard lock(g_factoryLock);
    InstalledFactory() = std::move(factory);
}

bool WebFileTreeItem::MoveTo(WebSiteDirectory*, const Ui&)
{
    return false;
}

bool WebFileTreeItem::Rename(const std::wstring&, const std::function<bool(const std::wstring&)>&, const Ui&)
{
    return false;
}

void WebFileTreeItem::GetExtensionRules(std::wstring& allowed, std::wstring& defaultExtension) const
{
    allowed.clear();
    defaultExtension.clear();
}
