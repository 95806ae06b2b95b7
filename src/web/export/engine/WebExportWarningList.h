#pragma once
// What went wrong or was changed while a site was exported, for the user to
// read when the export ends.
#include <string>
#include <vector>

struct WebExportWarning {
    // 2 resources, 4 applet resources, 10 navigation-bar options, 14 web
    // actions; 1 for names and links the export had to change.
    int kind = 0;
    std::wstring text;
};

class WebExportWarningList {
public:
    void AddWarning(int kind, std::wstring text) { m_warnings.push_back({kind, std::move(text)}); }
    const std::vector<WebExportWarning>& GetWarnings() const { return m_warnings; }
    bool IsEmpty() const { return m_warnings.empty(); }
    void Clear() { m_warnings.clear(); }

private:
    std::vector<WebExportWarning> m_warnings;
};
