#pragma once
// Pop-up menu options the user saved in the site under names, to apply to
// other navigation bars later. Kept by the document as
// "WebPopupMenuOptionStore".
#include "document/core/NamedSetStore.h"
#include "web/objects/menus/WebPopupMenuOptions.h"

class WebPopupMenuOptionStoreEntry : public NamedSetEntry<WebPopupMenuOptions> {
    VT_DECLARE_SERIAL(WebPopupMenuOptionStoreEntry)

public:
    const char* GetRuntimeClassName() const override { return "WebPopupMenuOptionStoreEntry"; }

protected:
    const wchar_t* PayloadKey() const override { return L"WebPopupMenuOptions"; }
};

class WebPopupMenuOptionStore : public NamedSetStore<WebPopupMenuOptionStoreEntry, WebPopupMenuOptions> {
    VT_DECLARE_SERIAL(WebPopupMenuOptionStore)

public:
    const char* GetRuntimeClassName() const override { return "WebPopupMenuOptionStore"; }

protected:
    std::unique_ptr<WebPopupMenuOptions> CopyPayload(const WebPopupMenuOptions& options) const override
    {
        return options.Clone();
    }
};
