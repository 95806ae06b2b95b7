#pragma once
// The edit tool of logo objects: the selection tool with one more button on
// the selection's bar, which opens the selected logo in the logo studio by
// the same command as the menu.
#include "tools/select/SelectTool.h"

class LogoObjectTool : public SelectTool {
    VT_DECLARE_DYNCREATE(LogoObjectTool)
public:
    static constexpr uint32_t kCmdEditLogo = 40415;

    void AddContextBarExtras() override;
};
