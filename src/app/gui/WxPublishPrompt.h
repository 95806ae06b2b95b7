#pragma once
// The publishing commands' questions as dialogs over the main window: a
// folder chooser, the FTP account form, a cancellable progress window and
// the result window that lists the warnings and opens the published site.
#include "app/gui/IPublishPrompt.h"

#include <memory>

class wxProgressDialog;
class wxWindow;

class WxPublishPrompt : public IPublishPrompt {
public:
    explicit WxPublishPrompt(wxWindow* parent);
    ~WxPublishPrompt() override;

    bool ChooseFolder(KendrelDoc& document, const std::vector<std::wstring>& pageNames,
                      PublishFolderChoice& choice) override;
    bool ChooseFtpAccount(KendrelDoc& document, CFTPInfo& account, CInetUploadOptions& options) override;
    bool AskSiteAddress(std::wstring& address) override;
    bool ConfigureQuickPublish(KendrelDoc& document, CFTPInfo& account) override;
    bool EditSiteProperties(KendrelDoc& document) override;
    bool ConfirmExportProblems(const std::vector<HtmlExportProblem>& problems) override;
    void BeginProgress(const std::wstring& title, int total) override;
    bool StepProgress(int done, int total) override;
    void EndProgress() override;
    void ShowResult(ResultKind kind, const PublishResult& result) override;
    void ShowError(const std::wstring& text) override;

    // The text the result window shows: what was published, then each
    // warning on a line of its own.
    static std::wstring DescribeResult(ResultKind kind, const PublishResult& result);
    // The question asked before an export with problems: the problems, one
    // a line, then whether to go on.
    static std::wstring DescribeProblems(const std::vector<HtmlExportProblem>& problems);

protected:
    wxWindow* GetParent() const { return m_parent; }

private:
    wxWindow* m_parent;
    std::unique_ptr<wxProgressDialog> m_progress;
};
