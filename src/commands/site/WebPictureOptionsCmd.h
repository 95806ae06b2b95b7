#pragma once
// Gives the site other picture export options (format, compression, size
// limits); undo and redo swap them, and a site that had none has none again.
#include "commands/DocumentCmd.h"
#include "platform/classlib/CObject.h"

#include <memory>

class KendrelDoc;

class WebPictureOptionsCmd : public DocumentCmd {
public:
    // The command takes the options over (a WebPictureOptions).
    WebPictureOptionsCmd(KendrelDoc* document, std::unique_ptr<CObject> options);
    ~WebPictureOptionsCmd() override;
    std::wstring GetDescription(int) const override { return L"Set Web Site Properties"; }
    void Do() override { Apply(); }
    void Undo() override { Apply(); }
    void Redo() override { Apply(); }

private:
    void Apply();

    KendrelDoc* m_document;
    std::shared_ptr<CObject> m_options; // the set that is not the document's
};
