#pragma once
// Gives one object other web export settings (none removes them); undo and
// redo exchange the held settings with the object's.
#include "commands/SelectionCmd.h"

#include <memory>

class WebExportInfo;

class WebExportInfoCmd : public SelectionCmd {
public:
    explicit WebExportInfoCmd(std::unique_ptr<WebExportInfo> settings);
    ~WebExportInfoCmd() override;

    std::wstring GetDescription(int) const override { return L"Edit Export Options"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Redo(); }
    void Redo() override;

private:
    std::unique_ptr<WebExportInfo> m_settings;
};
