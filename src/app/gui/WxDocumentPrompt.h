#pragma once
// The document's questions and messages as message boxes over the main
// window, and its Save As through the application's file dialog.
#include "document/core/IDocumentPrompt.h"

class WxDocumentPrompt : public IDocumentPrompt {
public:
    void ShowMessage(const std::wstring& text, Icon icon) override;
    bool AskRetry(const std::wstring& text) override;
    bool AskYesNo(const std::wstring& text) override;
    int AskYesNoCancel(const std::wstring& text) override;
    int AskOverwriteVersion(const std::wstring& text) override;
    bool AskSaveFileName(std::filesystem::path& path, bool replace) override;
};
