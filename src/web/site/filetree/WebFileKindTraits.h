#pragma once
// What the kinds of published files differ in, as a table: the text that
// says what a file is for, its icon, whether it may be moved, renamed or
// given another extension, and which extensions its name may end in.
#include "web/site/walk/WebFileTreeItem.h"

struct WebFileKindTraits {
    enum Rules { kAnyName, kPictureRules, kPageRules, kFixedRules };
    unsigned descriptionId = 0;
    const wchar_t* description = L""; // with one %s for the source's name, or none
    int image = 2;
    bool canMove = true;
    bool canRename = true;
    bool canChangeExtension = true;
    Rules rules = kAnyName;
    const wchar_t* allowed = L"";          // kFixedRules
    const wchar_t* defaultExtension = L""; // kFixedRules
};

const WebFileKindTraits& GetWebFileKindTraits(WebFileTreeItem::Kind kind);
