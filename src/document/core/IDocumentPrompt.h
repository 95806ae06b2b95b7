#pragma once
// What the document asks of the user while it opens and saves: messages,
// the retry question of a save, the version question before overwriting and
// the file name of a Save As. The application installs the window form once;
// tests install their own answers. Without one, messages go to the standard
// error stream and every question takes its safe answer (no, cancel).
#include <filesystem>
#include <string>

class IDocumentPrompt {
public:
    enum class Icon { Information, Warning, Error };

    virtual ~IDocumentPrompt() = default;
    virtual void ShowMessage(const std::wstring& text, Icon icon) = 0;
    // Retry and Cancel; true for Retry.
    virtual bool AskRetry(const std::wstring& text) = 0;
    // Yes and No; true for Yes.
    virtual bool AskYesNo(const std::wstring& text) = 0;
    // Yes, No and Cancel: 1, 0 and -1.
    virtual int AskYesNoCancel(const std::wstring& text) = 0;
    // The version question before a save over a file of another version:
    // DocSignature::kSaveToNewFile, kOverwriteConfirmed or kCancel.
    virtual int AskOverwriteVersion(const std::wstring& text) = 0;
    // The save dialog, proposing `path`; false when cancelled.
    virtual bool AskSaveFileName(std::filesystem::path& path, bool replace) = 0;
};

// Not owned; null removes it.
void SetDocumentPrompt(IDocumentPrompt* prompt);
IDocumentPrompt* GetDocumentPrompt();
// The installed prompt, or the one that answers alone.
IDocumentPrompt& DocumentPrompt();
