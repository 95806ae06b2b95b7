#pragma once
// The attribute flags of an object style: the ids of the attribute values and
// components the style sets when it is applied, in insertion order.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <vector>

class ObStyleAttBools : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ObStyleAttBools)

public:
    static constexpr int kSchema = 2;

    ObStyleAttBools() { SetDefaults(); }
    ObStyleAttBools(const ObStyleAttBools& other) : IPropHandler(), CObject() { CopyFrom(other); }
    ObStyleAttBools& operator=(const ObStyleAttBools& other)
    {
        CopyFrom(other);
        return *this;
    }

    virtual void CopyFrom(const ObStyleAttBools& other) { m_ids = other.m_ids; }
    // The same ids (each list contains the other's, and the lengths match).
    virtual bool Equals(const ObStyleAttBools& other) const;
    virtual void SetDefaults() { m_ids.clear(); }
    // Appends the id unless it is there.
    virtual void Add(uint32_t id);
    // Appends the id as it is.
    virtual void Append(uint32_t id) { m_ids.push_back(id); }
    // Removes the first occurrence.
    virtual void Remove(uint32_t id);
    virtual bool Contains(uint32_t id) const;

    const std::vector<uint32_t>& GetIds() const { return m_ids; }
    size_t GetCount() const { return m_ids.size(); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleAttBools"; }

private:
    std::vector<uint32_t> m_ids;
};
