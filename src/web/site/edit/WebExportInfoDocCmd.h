#pragma once
// Replaces an object's web export settings by edited ones. Do, undo and
// redo are one exchange of the held settings with the object's.
#include "commands/DocumentCmd.h"

#include <memory>

class WebExportInfo;

class WebExportInfoDocCmd : public DocumentCmd {
public:
    // Takes the edited settings over.
    WebExportInfoDocCmd(WebExportInfo* target, std::unique_ptr<WebExportInfo> other);
    ~WebExportInfoDocCmd() override;

    std::wstring GetDescription(int) const override;
    void Do() override { Exchange(); }
    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

    const WebExportInfo* GetHeld() const { return m_other.get(); }

private:
    void Exchange();

    WebExportInfo* m_target; // inside the object, not owned
    std::unique_ptr<WebExportInfo> m_other;
};
