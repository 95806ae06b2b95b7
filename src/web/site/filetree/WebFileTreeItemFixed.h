#pragma once
// A file whose name the program fixes (the robots file): it is neither
// moved nor renamed from the file list.
#include "web/site/filetree/WebFileTreeItemOfKind.h"

class WebFileTreeItemFixed : public WebFileTreeItemOfKind {
public:
    using WebFileTreeItemOfKind::WebFileTreeItemOfKind;
};
