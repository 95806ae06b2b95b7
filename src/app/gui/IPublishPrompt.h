#pragma once
// What the publishing commands ask the user and show: the output folder,
// the FTP account, the progress of a long export, and the result with its
// warnings. The main window answers with dialogs; tests answer in code.
#include <filesystem>
#include <string>
#include <vector>

class CFTPInfo;
class KendrelDoc;
struct CInetUploadOptions;
struct HtmlExportProblem;
struct PublishFolderChoice;
struct PublishResult;

class IPublishPrompt {
public:
    enum class ResultKind { kFolder, kWeb, kPreview };

    virtual ~IPublishPrompt() = default;

    // The folder to publish into and the pages to publish (`pageNames` in
    // page order); `choice` holds what is offered first, its first page the
    // current one. The document's stored publish folder may change with it.
    // False when cancelled.
    virtual bool ChooseFolder(KendrelDoc& document, const std::vector<std::wstring>& pageNames,
                              PublishFolderChoice& choice) = 0;
    // The account and upload options; `account` holds the last one used.
    // False when cancelled.
    virtual bool ChooseFtpAccount(KendrelDoc& document, CFTPInfo& account, CInetUploadOptions& options) = 0;
    // The address of the site, for viewing it online; false when cancelled.
    virtual bool AskSiteAddress(std::wstring& address) = 0;
    // The quick-publish configuration (address, browser, account), stored on
    // OK, `account` then holding the chosen account with the password typed;
    // false when cancelled.
    virtual bool ConfigureQuickPublish(KendrelDoc& document, CFTPInfo& account) = 0;
    // The site properties, stored in the document on OK; false when cancelled.
    virtual bool EditSiteProperties(KendrelDoc& document) = 0;
    // Shows what the pre-export check found and asks whether to export
    // anyway; false stops the export.
    virtual bool ConfirmExportProblems(const std::vector<HtmlExportProblem>& problems) = 0;

    // A long operation: begun once, stepped, ended once. Step answers false
    // when the user asked to stop.
    virtual void BeginProgress(const std::wstring& title, int total) = 0;
    virtual bool StepProgress(int done, int total) = 0;
    virtual void EndProgress() = 0;

    // What came of it: the warnings, an error, and the way to the site.
    virtual void ShowResult(ResultKind kind, const PublishResult& result) = 0;
    virtual void ShowError(const std::wstring& text) = 0;
};
