#pragma once
// A folder of the site. The root stays where it is under its name; the
// images and scripts folders may be renamed and moved but not deleted.
#include "web/site/filetree/WebFileTreeItemOfKind.h"

class WebFileTreeItemDir : public WebFileTreeItemOfKind {
public:
    WebFileTreeItemDir(KendrelDoc* document, WebSiteDirectory* folder);

    std::wstring GetDisplayText() const override;
    std::wstring GetDescription() const override;
    void GetImages(int& image, int& selected) const override;
    bool IsFolder() const override { return true; }
    bool CanMove() const override { return !IsRoot(); }
    bool MoveTo(WebSiteDirectory* folder, const Ui& ui) override;
    bool CanRename() const override { return !IsRoot(); }
    bool Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken,
                const Ui& ui) override;
    // Not the root, the images or the scripts folder (whether the folder
    // still holds files is the tree's to say).
    bool CanDelete() const override;

    bool IsRoot() const;
    bool IsImagesFolder() const;
    bool IsScriptsFolder() const;
};
