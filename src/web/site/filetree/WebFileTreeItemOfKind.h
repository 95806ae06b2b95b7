#pragma once
// The behaviour every published-file row shares, read from its kind's
// entry of the kinds table: what it is for, its icon, its extension rules
// and the edit command that shows and edits its source.
#include "web/site/walk/WebFileTreeItem.h"

class WebFileTreeItemOfKind : public WebFileTreeItem {
public:
    using WebFileTreeItem::WebFileTreeItem;

    std::wstring GetDescription() const override;
    bool CanChangeExtension() const override;
    void GetExtensionRules(std::wstring& allowed, std::wstring& defaultExtension) const override;
    void GetImages(int& image, int& selected) const override;

    // The name of the file's source as the document shows it: a feed
    // article's or channel's title, the object's name, else its page's name.
    virtual std::wstring GetSourceName() const;

protected:
    std::shared_ptr<WebEditCommand> MakeEditCommand() const override;
    // Runs one undoable document command in a transaction of its own.
    bool RunCommand(class DocumentCmd* command) const;
};
