#pragma once
// Lists of asset references grouped by asset kind: what a document stores
// under "AssetRefs" and what the pinned-asset file holds. Tables are keyed
// by (kind key, kind index), in name order (ordinal) then index order.

#include "assets/AssetRef.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class AssetRefSerialiser : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(AssetRefSerialiser)
public:
    using TableKey = std::pair<std::wstring, int>;
    using Tables = std::map<TableKey, std::vector<AssetRef>>;

    // True when the key was new; false, and nothing changes, when present.
    bool AddTable(const std::wstring& name, int kind, const std::vector<AssetRef>& refs);
    // The references of a table, null when there is no such table.
    const std::vector<AssetRef>* GetTable(const std::wstring& name, int kind) const;
    const Tables& GetTables() const { return m_tables; }

    // "TableNames", "TableTypes" (parallel lists) and "TableValues", one
    // "<table position>:<reference>" per reference.
    bool GetProperties(IClassProperty* node) const override;
    // Replaces the tables. A name without a kind number, a value whose
    // position names no table and a reference text that does not parse are
    // skipped; the other values are still read.
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "AssetRefSerialiser"; }

private:
    Tables m_tables;
};
