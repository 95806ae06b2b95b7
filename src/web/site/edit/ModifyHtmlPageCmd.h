#pragma once
// An attached HTML page's name, published file, search-engine settings and
// link target as one undoable step: each value set is exchanged with the
// page's on do, undo and redo. The views hear of a change of name, file or
// search settings (hint 57); a new target alone changes nothing they show.
#include "attributes/HyperlinkTarget.h"
#include "commands/site/WebTreeCmd.h"

#include <cstdint>
#include <memory>
#include <string>

class WebOutputFile;
class WebTreeHtmlPage;

class ModifyHtmlPageCmd : public WebTreeCmd {
public:
    enum OwnGroup : unsigned { kName = 1, kOutputFile = 2, kSearchOptions = 4, kTarget = 8 };

    ModifyHtmlPageCmd(KendrelDoc* document, WebTreeHtmlPage* page);
    ~ModifyHtmlPageCmd() override;
    std::wstring GetDescription(int) const override { return L"Edit HTML Page"; }

    void SetName(const std::wstring& name);
    void SetOutputFile(const WebOutputFile& file);
    void SetSearchOptions(int32_t flags, int32_t frequency, int32_t priority);
    void SetTarget(const HyperlinkTarget& target);
    bool HasChanges() const override { return WebTreeCmd::HasChanges() || m_groups != 0; }

protected:
    void Apply() override;

private:
    WebTreeHtmlPage* m_page; // not owned
    unsigned m_groups = 0;
    std::wstring m_name;
    std::unique_ptr<WebOutputFile> m_outputFile;
    int32_t m_searchFlags = 496;
    int32_t m_frequency = 4;
    int32_t m_priority = 5;
    HyperlinkTarget m_target;
};
