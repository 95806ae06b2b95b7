#pragma once
// The site base URL dialog as the absolute-link check asks for it. The
// application installs the window form; without one the question is answered
// "cancel", so nothing is published with links that cannot be made absolute.
#include <string>

class KendrelDoc;

class ISiteBaseUrlPrompt {
public:
    virtual ~ISiteBaseUrlPrompt() = default;
    // Shows the prompt text; on OK the dialog has stored the URL in the
    // document's site settings and the answer is true.
    virtual bool AskSiteBaseUrl(KendrelDoc& document, const std::wstring& prompt) = 0;
};

// Not owned; null removes it.
void SetSiteBaseUrlPrompt(ISiteBaseUrlPrompt* prompt);
ISiteBaseUrlPrompt* GetSiteBaseUrlPrompt();
