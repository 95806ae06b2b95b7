#include "document/core/IDocumentPrompt.h"

#include "platform/common/OCStringConv.h"
#include "platform/kernel/diagnostics/Diagnostics.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<IDocumentPrompt*> g_prompt{nullptr};

class UnattendedPrompt : public IDocumentPrompt {
public:
    void ShowMessage(const std::wstring& text, Icon) override
    {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::General, OCToUtf8(text));
    }
    bool AskRetry(const std::wstring& text) override
    {
        ShowMessage(text, Icon::Warning);
        return false;
    }
    bool AskYesNo(const std::wstring&) override { return false; }
    int AskYesNoCancel(const std::wstring&) override { return -1; }
    int AskOverwriteVersion(const std::wstring&) override { return 2; }
    bool AskSaveFileName(std::filesystem::path&, bool) override { return false; }
};

} // namespace

void SetDocumentPrompt(IDocumentPrompt* prompt)
{
    g_prompt.store(prompt);
}

IDocumentPrompt* GetDocumentPrompt()
{
    return g_prompt.load();
}

IDocumentPrompt& DocumentPrompt()
{
    static UnattendedPrompt unattended;
    IDocumentPrompt* prompt = g_prompt.load();
    return prompt ? *prompt : unattended;
}
