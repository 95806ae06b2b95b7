#pragma once
// Answers the document's questions without a window: yes, don't save, keep
// the newer version, no file name.
#include "document/core/IDocumentPrompt.h"

#include <filesystem>

class QuietPrompt : public IDocumentPrompt {
public:
    QuietPrompt() { SetDocumentPrompt(this); }
    ~QuietPrompt() override { SetDocumentPrompt(nullptr); }
    void ShowMessage(const std::wstring&, Icon) override {}
    bool AskRetry(const std::wstring&) override { return false; }
    bool AskYesNo(const std::wstring&) override { return true; }
    int AskYesNoCancel(const std::wstring&) override { return 0; }
    int AskOverwriteVersion(const std::wstring&) override { return 2; }
    bool AskSaveFileName(std::filesystem::path&, bool) override { return false; }
};
