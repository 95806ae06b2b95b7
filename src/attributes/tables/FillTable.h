#pragma once
// An ordered, owning list of fills: the document's palette and the
// application's galleries of colours and gradients are fill tables. The
// table keeps copies of the fills it is given; changes made for the user are
// announced with update hints 19 (added), 22 (removed), 25 and 26 (before and
// after a replacement), each carrying a FillTableHint.
#include "platform/classlib/CObject.h"
#include "platform/graphics/CColour.h"
#include "platform/kernel/IPropHandler.h"

#include <functional>
#include <memory>
#include <vector>

namespace OrvelGDI {
class CFill;
}

class FillTable : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(FillTable)

public:
    static constexpr int kSchema = 0;
    enum Hint : int { kHintAdded = 19, kHintRemoved = 22, kHintReplacing = 25, kHintReplaced = 26 };

    // Where the application's tables announce their changes (the program's
    // broadcast of update hints); none by default.
    using HintSink = std::function<void(int hint, CObject* object)>;
    static void SetBroadcastSink(HintSink sink);

    FillTable();
    FillTable(const FillTable& other) = delete;
    FillTable& operator=(const FillTable& other) = delete;
    ~FillTable() override;

    // The load hook: kinds whose contents come from elsewhere fill the table here.
    virtual void LoadContents() {}
    void EnsureLoaded();
    bool IsLoaded() const { return m_loaded; }

    int GetCount();
    // Null outside the table.
    OrvelGDI::CFill* GetFill(int index);
    int Find(const OrvelGDI::CFill& fill);
    // The first solid fill of the colour's value (and tint, when asked).
    int FindSolidColour(const OrvelGDI::CColour& colour, bool matchTint);
    OrvelGDI::CColour* FindColourByRGB(OrvelGDI::COLORREF rgb);
    // Case ignored.
    int FindColourName(const std::wstring& name);
    OrvelGDI::CFill* FindFillByColour(const OrvelGDI::CColour& colour, bool matchName);
    int FindIndexByColour(const OrvelGDI::CColour& colour, bool matchName);
    bool ContainsSolidFill(const CObject* object);

    // The fill present once, at the end (an equal one is taken out first).
    void AddUnique(const OrvelGDI::CFill& fill, bool notify);
    // The index must be one of the table's.
    void RemoveFill(int index);
    // Nothing for an index outside the table.
    void ReplaceFill(int index, const OrvelGDI::CFill& fill);
    // Moves the fills at the (ascending) indexes before the target position
    // of the list without them, in their order. No hints.
    void MoveFills(const std::vector<int>& indexes, int target);
    // Only a loaded table is emptied.
    void Clear();
    void CopyFrom(FillTable& other);
    bool IsEqual(FillTable& other);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

protected:
    // Sends a hint about a fill of this table; the application's tables
    // broadcast it.
    virtual void SendHint(int hint, OrvelGDI::CFill* fill);
    void SetLoaded() { m_loaded = true; }
    std::vector<std::unique_ptr<OrvelGDI::CFill>>& Fills() { return m_fills; }
    // The solid fill's colour of an entry, null for other fills.
    static const OrvelGDI::CColour* SolidColour(const OrvelGDI::CFill* fill);

private:
    std::vector<std::unique_ptr<OrvelGDI::CFill>> m_fills;
    bool m_loaded = false;
};

// The fill and the table a fill-table hint is about; both live only while
// the hint is handled.
class FillTableHint : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(FillTableHint)

public:
    FillTableHint(OrvelGDI::CFill* fill, FillTable* table) : m_fill(fill), m_table(table) {}
    OrvelGDI::CFill* GetFill() const { return m_fill; }
    FillTable* GetTable() const { return m_table; }
    bool GetProperties(IClassProperty*) const override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return "FillTableHint"; }

private:
    OrvelGDI::CFill* m_fill;
    FillTable* m_table;
};

// A table of solid colours whose contents come from its owner.
class FillTableSolid : public FillTable {
    VT_DECLARE_SERIAL(FillTableSolid)

public:
    FillTableSolid() = default;
    void LoadContents() override { SetLoaded(); }
};
