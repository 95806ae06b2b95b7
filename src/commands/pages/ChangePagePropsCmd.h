#pragma once
// The master-page properties: the master's page size, as for a page, and
// its name. Every run exchanges both with the held ones, so undo gives the
// master its former name back too.
#include "commands/pages/ChangePageSizeCmd.h"

#include <string>

class ChangePagePropsCmd : public ChangePageSizeCmd {
public:
    ChangePagePropsCmd(KendrelDoc* document, Spread* spread, int32_t width, int32_t height, std::wstring name);

protected:
    void Swap() override;

private:
    Spread* m_master; // not owned
    std::wstring m_name;
};
