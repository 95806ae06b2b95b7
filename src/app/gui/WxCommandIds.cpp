#include "app/gui/WxCommandIds.h"

#include <wx/defs.h>

namespace {

struct StockId {
    unsigned command;
    int wx;
};

// The program's file, edit and help commands and the toolkit's stock ids.
constexpr StockId kStock[] = {
    {57600, wxID_NEW},   {57601, wxID_OPEN}, {57602, wxID_CLOSE}, {57603, wxID_SAVE},  {57604, wxID_SAVEAS},
    {57665, wxID_EXIT},  {57635, wxID_CUT},  {57634, wxID_COPY},  {57637, wxID_PASTE}, {57643, wxID_UNDO},
    {57644, wxID_REDO},  {57664, wxID_ABOUT}, {57670, wxID_HELP},
};
// The recent-file commands 57616 to 57631, on ids the toolkit leaves free.
constexpr unsigned kFirstRecent = 57616;
constexpr unsigned kLastRecent = 57631;
// Program commands below the stock range map onto 6000 and up.
constexpr unsigned kFirstCommand = 0x8000;
constexpr unsigned kLastCommand = 0xDFFF;
constexpr int kFirstMenuId = 6000;
constexpr int kFirstRecentId = 5900;

} // namespace

namespace WxCommandIds {

int ToWx(unsigned commandId)
{
    for (const StockId& s : kStock)
        if (s.command == commandId)
            return s.wx;
    if (commandId >= kFirstRecent && commandId <= kLastRecent)
        return kFirstRecentId + static_cast<int>(commandId - kFirstRecent);
    if (commandId >= kFirstCommand && commandId <= kLastCommand)
        return kFirstMenuId + static_cast<int>(commandId - kFirstCommand);
    return wxID_NONE;
}

unsigned FromWx(int wxId)
{
    for (const StockId& s : kStock)
        if (s.wx == wxId)
            return s.command;
    if (wxId >= kFirstRecentId && wxId <= kFirstRecentId + static_cast<int>(kLastRecent - kFirstRecent))
        return kFirstRecent + static_cast<unsigned>(wxId - kFirstRecentId);
    if (wxId >= kFirstMenuId && wxId <= kFirstMenuId + static_cast<int>(kLastCommand - kFirstCommand))
        return kFirstCommand + static_cast<unsigned>(wxId - kFirstMenuId);
    return 0;
}

} // namespace WxCommandIds
