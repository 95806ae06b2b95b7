#pragma once
// An undoable command: counted, held through Kernel::CPtr, kept by an undo
// stack that undoes and redoes it step by step.
#include "platform/kernel/CRefCount.h"

#include <string>

class CObject;

class OCCmd : public Kernel::CRefCount {
public:
    OCCmd() = default;
    OCCmd(const OCCmd&) = delete;
    OCCmd& operator=(const OCCmd&) = delete;
    ~OCCmd() override = default;

    // The menu's "Undo ..." text; the number is ignored by every command.
    virtual std::wstring GetDescription(int) const { return std::wstring(); }
    virtual bool IsEdit() const { return true; }
    virtual bool IsSelectOnly() const { return false; }
    virtual bool CanBaseDo(CObject*) const { return true; }
    virtual bool CanUndo() const { return true; }
    virtual bool CanRepeat(CObject*) const { return false; }
    virtual bool CanMerge(const OCCmd*) const { return false; }
    virtual bool CanClone() const { return false; }
    long GetOldEditVersion() const { return m_oldEditVersion; }
    void SetOldEditVersion(long version) { m_oldEditVersion = version; }
    bool IsTemporary() const { return m_temporary; }
    void SetTemporary(bool on) { m_temporary = on; }
    // The first run on a target (the text engine's commands run this way).
    virtual void BaseDo(CObject*) {}
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Merge(OCCmd*) {}

private:
    long m_oldEditVersion = 0;
    bool m_temporary = false;
};
