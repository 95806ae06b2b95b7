#pragma once
// Command targets: objects that handle menu and tool commands by id through a
// per-class handler table, and pass what they do not handle to the next target
// of their chain. Update-UI requests travel the same road as the commands.
//
// A class lists its handlers in a table built at compile time:
//
//   class CMyView : public CCmdTarget {
//       VT_DECLARE_MESSAGE_MAP()
//       void OnCut();
//       void OnUpdateCut(CCmdUI* pCmdUI);
//   };
//   VT_BEGIN_MESSAGE_MAP(CMyView, CCmdTarget)
//       VT_ON_COMMAND(ID_EDIT_CUT, OnCut)
//       VT_ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCut)
//   VT_END_MESSAGE_MAP()
//
// A derived class's table is searched before its base class's table.

#include "platform/classlib/CObject.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

class CCmdTarget;
class CCmdUI;

// Notification codes of OnCmdMsg.
enum : int {
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
};

enum class CCmdEntryKind : uint8_t {
    End,
    Command,  // runs the command; an _EX handler may answer "not handled"
    UpdateUI, // fills the CCmdUI record
};

struct CCmdMapEntry {
    CCmdEntryKind kind;
    uint32_t nID;
    uint32_t nLastID;
    // Calls the member handler; answers whether the command was handled.
    bool (*pfn)(CCmdTarget* target, uint32_t nID, CCmdUI* pCmdUI);
};

struct CCmdMessageMap {
    const CCmdMessageMap* (*pfnGetBaseMap)();
    const CCmdMapEntry* pEntries;
    size_t nCount;
};

// Filled instead of running a handler, to ask who would handle a command.
struct CCmdHandlerInfo {
    CCmdTarget* pTarget = nullptr;
    const CCmdMapEntry* pEntry = nullptr;
};

class CCmdTarget : public CObject {
    VT_DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Routes a command (CN_COMMAND) or an update request (CN_UPDATE_COMMAND_UI,
    // with the CCmdUI record as pExtra): this object's tables first, then the
    // next target. With pHandlerInfo set, nothing runs: the handler found is
    // reported instead. True when a handler took it.
    virtual bool OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo = nullptr);

    // Runs the command through the chain; true when some target handled it.
    bool DoCommand(uint32_t nID) { return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr); }
    // True when some target of the chain has a command handler for nID.
    bool HasCommandHandler(uint32_t nID);

    // The target asked when this one has no handler. Refuses (false) a link
    // that would make the chain a loop.
    bool SetNextCmdTarget(CCmdTarget* next);
    CCmdTarget* GetNextCmdTarget() const { return m_pNextCmdTarget; }

    virtual const CCmdMessageMap* GetMessageMap() const;

protected:
    static const CCmdMessageMap* GetThisMessageMap();
    // Searches only this object's own tables (derived class first).
    bool DispatchOwnMaps(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo);

private:
    CCmdTarget* m_pNextCmdTarget = nullptr;
};

#define VT_DECLARE_MESSAGE_MAP()                                        \
protected:                                                              \
    static const CCmdMessageMap* GetThisMessageMap();                   \
                                                                        \
public:                                                                 \
    const CCmdMessageMap* GetMessageMap() const override;

#define VT_BEGIN_MESSAGE_MAP(ClassName, BaseName)                       \
    const CCmdMessageMap* ClassName::GetMessageMap() const { return GetThisMessageMap(); } \
    const CCmdMessageMap* ClassName::GetThisMessageMap()                \
    {                                                                   \
        using ThisClass = ClassName;                                    \
        using TheBaseClass = BaseName;                                  \
        static constexpr CCmdMapEntry s_entries[] = {

#define VT_END_MESSAGE_MAP()                                            \
            {CCmdEntryKind::End, 0, 0, nullptr}};                       \
        static constexpr CCmdMessageMap s_map = {                       \
            &TheBaseClass::GetThisMessageMap, s_entries, std::size(s_entries) - 1}; \
        return &s_map;                                                  \
    }

// void fn()
#define VT_ON_COMMAND(id, memberFn)                                     \
    {CCmdEntryKind::Command, (id), (id), [](CCmdTarget* t, uint32_t, CCmdUI*) -> bool { \
         static_cast<ThisClass*>(t)->memberFn();                        \
         return true;                                                   \
     }},

// void fn(uint32_t id)
#define VT_ON_COMMAND_RANGE(firstId, lastId, memberFn)                  \
    {CCmdEntryKind::Command, (firstId), (lastId), [](CCmdTarget* t, uint32_t id, CCmdUI*) -> bool { \
         static_cast<ThisClass*>(t)->memberFn(id);                      \
         return true;                                                   \
     }},

// bool fn(uint32_t id): false lets the next target have the command.
#define VT_ON_COMMAND_EX(id, memberFn) VT_ON_COMMAND_EX_RANGE(id, id, memberFn)
#define VT_ON_COMMAND_EX_RANGE(firstId, lastId, memberFn)               \
    {CCmdEntryKind::Command, (firstId), (lastId), [](CCmdTarget* t, uint32_t id, CCmdUI*) -> bool { \
         return static_cast<ThisClass*>(t)->memberFn(id);               \
     }},

// void fn(CCmdUI* pCmdUI); the id is pCmdUI->m_nID.
#define VT_ON_UPDATE_COMMAND_UI(id, memberFn) VT_ON_UPDATE_COMMAND_UI_RANGE(id, id, memberFn)
#define VT_ON_UPDATE_COMMAND_UI_RANGE(firstId, lastId, memberFn)        \
    {CCmdEntryKind::UpdateUI, (firstId), (lastId), [](CCmdTarget* t, uint32_t, CCmdUI* ui) -> bool { \
         static_cast<ThisClass*>(t)->memberFn(ui);                      \
         return true;                                                   \
     }},
