#pragma once
// A page's HTML file: moved by changing the page's folder, renamed through
// the page's properties once no other page writes the same file.
#include "web/site/filetree/WebFileTreeItemOfKind.h"

class WebFileTreeItemSpread : public WebFileTreeItemOfKind {
public:
    using WebFileTreeItemOfKind::WebFileTreeItemOfKind;

    // The page's own file name once it has one, else the walk's.
    std::wstring GetDisplayText() const override;
    std::wstring GetDescription() const override { return GetSourceName(); }
    void GetImages(int& image, int& selected) const override;
    bool CanMove() const override { return GetLocation() && GetSpread(); }
    bool MoveTo(WebSiteDirectory* folder, const Ui& ui) override;
    bool CanRename() const override { return CanMove(); }
    bool Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken,
                const Ui& ui) override;

    int GetPageIndex() const;
};
