#pragma once
// A picture whose file the export settings of its object (or background
// entry) place: moving or renaming it makes the settings name the file
// themselves ("WebPictureOption" 2) in the chosen folder or under the new
// name, one undoable step that replaces the settings.
#include "web/site/filetree/WebFileTreeItemOfKind.h"

class WebFileTreeItemExportInfo : public WebFileTreeItemOfKind {
public:
    using WebFileTreeItemOfKind::WebFileTreeItemOfKind;

    // The name the settings give once they name the file themselves.
    std::wstring GetDisplayText() const override;
    bool CanMove() const override;
    bool MoveTo(WebSiteDirectory* folder, const Ui& ui) override;
    bool CanRename() const override { return CanMove(); }
    bool Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken,
                const Ui& ui) override;

private:
    // The settings to replace: the item's own, else the object's (made
    // when it has none yet); null when there is nothing to hold them.
    WebExportInfo* Target() const;
    bool Replace(const std::wstring* folderPath, const std::wstring* name);
};
