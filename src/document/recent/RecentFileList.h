#pragma once
// The recently opened site documents, most recent first, each with the time
// it was added. A list bound to a file ("recent.dat" in the user's "Recent"
// folder for the application's) writes itself back after every change; an
// unbound one lives in memory only.
#include "document/recent/RecentFileItem.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <filesystem>
#include <string>
#include <vector>

class RecentFileList : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(RecentFileList)

public:
    using Items = std::vector<Kernel::CPtr<RecentFileItem>>;

    explicit RecentFileList(int maxCount = 100, std::filesystem::path file = {});

    // "recent.dat" in the user's "Recent" folder; empty without a user folder.
    static std::filesystem::path DefaultFile();

    // Adds or refreshes the path at the front, dropping the oldest entries
    // beyond the maximum, and writes the list. False, with nothing changed,
    // for an empty path or one that cannot be made absolute.
    bool Add(const std::filesystem::path& path);
    // The entry at the index (nothing past the end), and writes the list.
    void Remove(int index);
    // The entry of that path, when there is one.
    void Remove(const std::filesystem::path& path);
    // Compared exactly, letter case included; -1 when absent.
    int Find(const std::wstring& path) const;
    // Removes the entry at the index and writes the list; answers the index
    // of the entry that followed it.
    int Erase(int index);
    void ClearAll();
    // Newest first.
    void SortByTime();
    bool GetPathAt(std::wstring& path, int index) const;

    const Items& GetItems() const { return m_items; }
    std::vector<std::filesystem::path> GetPaths() const;
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetMaxCount() const { return m_maxCount; }
    const std::filesystem::path& GetFile() const { return m_file; }

    // From the bound file: a missing or unreadable file leaves the list
    // empty (or as far as it could be read); the entries then stand newest
    // first, cut to the maximum. Nothing is written back.
    void ReadList();
    // To the bound file, replacing it only once complete; false when not
    // written (no file bound, or the folder cannot be written).
    bool WriteList() const;

    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "RecentFileList"; }

private:
    void Trim(size_t count);

    int m_maxCount;
    std::filesystem::path m_file;
    Items m_items;
};
