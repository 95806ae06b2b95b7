#pragma once
// An ordered library of named colour schemes. The table keeps its own copies
// (every scheme handed in is cloned) and announces each insertion and removal
// with update hint 23 (a ColourSchemeHint). Reading operations load the
// contents first when a deriving table loads lazily.
#include "attributes/ColourScheme.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <string>
#include <vector>

class ColourSchemeTable : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ColourSchemeTable)

public:
    static constexpr int kHint = 23;

    ColourSchemeTable() = default;
    ColourSchemeTable(const ColourSchemeTable&) = delete;
    ColourSchemeTable& operator=(const ColourSchemeTable&) = delete;

    void EnsureLoaded();
    bool IsLoaded() const { return m_loaded; }
    int GetCount();
    // The table's own scheme (null for an empty slot); the index is the caller's to keep in range.
    ColourScheme* GetAt(int index);
    // The first scheme of that name, ignoring case; -1 when none.
    int FindByName(const std::wstring& name);
    ColourScheme* GetByName(const std::wstring& name);
    void Append(const ColourScheme& scheme);
    // Before the index, which may equal the count.
    void InsertAt(int index, const ColourScheme& scheme);
    void RemoveAt(int index);
    // The other table's schemes, cloned; no hints.
    void CopyFrom(ColourSchemeTable& other);
    // Empties a loaded table; a table not loaded yet stays as it is.
    void Clear();

    // Schema 0, a 32-bit count, then each scheme as an object (null for an
    // empty slot). Storing loads the contents first; loading replaces them.
    void Serialize(CArchive& ar) override;
    // "Schemes": one item per scheme as a typed object. Nothing (and false)
    // before the contents are loaded.
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ColourSchemeTable"; }

protected:
    // Brings the contents in; nothing here.
    virtual void LoadContents() {}
    void SetLoaded() { m_loaded = true; }
    void AppendOwn(Kernel::CPtr<ColourScheme> scheme) { m_schemes.push_back(std::move(scheme)); }
    const std::vector<Kernel::CPtr<ColourScheme>>& Schemes() const { return m_schemes; }

private:
    void Announce(int kind, int index, ColourScheme* scheme);

    std::vector<Kernel::CPtr<ColourScheme>> m_schemes;
    bool m_loaded = false;
};
