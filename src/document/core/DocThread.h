#pragma once
// A slice of background work on a document, run by the document's task
// manager until no task reports more work.
class DocThreadManager;

class DocThread {
public:
    virtual ~DocThread() = default;

    // One slice of work; true while more remains.
    virtual bool Step() = 0;

    DocThreadManager* GetManager() const { return m_manager; }
    void SetManager(DocThreadManager* manager) { m_manager = manager; }

private:
    DocThreadManager* m_manager = nullptr; // null when detached
};
