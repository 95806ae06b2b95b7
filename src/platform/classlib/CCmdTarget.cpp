#include "platform/classlib/CCmdTarget.h"

#include "platform/classlib/CCmdUI.h"

VT_IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const CCmdMessageMap* CCmdTarget::GetThisMessageMap()
{
    static constexpr CCmdMapEntry s_entries[] = {{CCmdEntryKind::End, 0, 0, nullptr}};
    static constexpr CCmdMessageMap s_map = {nullptr, s_entries, 0};
    return &s_map;
}

const CCmdMessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

bool CCmdTarget::DispatchOwnMaps(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    CCmdEntryKind wanted;
    if (nCode == CN_COMMAND)
        wanted = CCmdEntryKind::Command;
    else if (nCode == CN_UPDATE_COMMAND_UI)
        wanted = CCmdEntryKind::UpdateUI;
    else
        return false;

    for (const CCmdMessageMap* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (size_t i = 0; i < map->nCount; ++i) {
            const CCmdMapEntry& e = map->pEntries[i];
            if (e.kind != wanted || nID < e.nID || nID > e.nLastID)
                continue;
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = &e;
                return true;
            }
            if (wanted == CCmdEntryKind::Command)
                return e.pfn(this, nID, nullptr);
            auto* ui = static_cast<CCmdUI*>(pExtra);
            if (!ui)
                return false;
            ui->m_bContinueRouting = false;
            e.pfn(this, nID, ui);
            return !ui->m_bContinueRouting;
        }
    }
    return false;
}

bool CCmdTarget::OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    if (DispatchOwnMaps(nID, nCode, pExtra, pHandlerInfo))
        return true;
    return m_pNextCmdTarget && m_pNextCmdTarget->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool CCmdTarget::HasCommandHandler(uint32_t nID)
{
    CCmdHandlerInfo info;
    return OnCmdMsg(nID, CN_COMMAND, nullptr, &info);
}

bool CCmdTarget::SetNextCmdTarget(CCmdTarget* next)
{
    for (CCmdTarget* t = next; t; t = t->m_pNextCmdTarget) {
        if (t == this)
            return false;
    }
    m_pNextCmdTarget = next;
    return true;
}
