#pragma once
// A file published at an output file the document keeps (a page's linked
// file, a resource, an attached HTML page): moving it changes the output
// file's folder, renaming it its stored name, each one undoable step.
#include "web/site/filetree/WebFileTreeItemOfKind.h"

class WebFileTreeItemNameAndDir : public WebFileTreeItemOfKind {
public:
    using WebFileTreeItemOfKind::WebFileTreeItemOfKind;

    // The stored name once there is one (a rename), else the walk's name.
    std::wstring GetDisplayText() const override;
    bool CanMove() const override;
    bool MoveTo(WebSiteDirectory* folder, const Ui& ui) override;
    bool CanRename() const override;
    bool Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken,
                const Ui& ui) override;
};
