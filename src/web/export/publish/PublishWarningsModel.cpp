#include "web/export/publish/PublishWarningsModel.h"

#include "platform/common/OCStringConv.h"
#include "web/export/publish/WebAddressHistory.h"

#include <algorithm>

PublishWarningsModel::PublishWarningsModel(Kind kind, bool hasWarnings, bool timed, int64_t undoPosition)
    : m_kind(kind), m_hasWarnings(hasWarnings), m_timed(timed), m_undoPosition(undoPosition)
{
}

int PublishWarningsModel::Tick()
{
    if (m_kind != kBeforeUpload || !m_timed || m_paused || m_secondsLeft <= 0)
        return 0;
    return --m_secondsLeft == 0 ? kUpload : 0;
}

std::wstring PublishWarningsModel::ViewAddress(std::wstring typed, const std::wstring& startPage,
                                               WebAddressHistory* history, unsigned& messageId) const
{
    messageId = 0;
    if (OCAsciiLower(typed) == L"http://")
        typed.clear();
    if (m_kind == kAfterFolderPublish)
        return typed.empty() ? startPage : typed;
    std::replace(typed.begin(), typed.end(), L'\\', L'/');
    if (history)
        history->Add(typed);
    if (typed.empty())
        messageId = 6938;
    return typed;
}
