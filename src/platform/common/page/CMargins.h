#pragma once
// Insets of a text area from its box (frames, table cells), in document
// units. The default margins are no inset; GetNull is the shared value that
// stands for "no margins of its own".

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>

namespace OrvelGDI {

class CMargins : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CMargins)
public:
    // Version of the record this class writes.
    static constexpr int kSchema = 1;

    CMargins() = default;
    CMargins(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : m_left(left), m_top(top), m_right(right), m_bottom(bottom)
    {
    }
    CMargins(const CMargins& other)
        : IPropHandler(other), CObject(), m_left(other.m_left), m_top(other.m_top), m_right(other.m_right),
          m_bottom(other.m_bottom)
    {
    }
    CMargins& operator=(const CMargins& other);

    static const CMargins& GetNull();

    int32_t GetLeft() const { return m_left; }
    int32_t GetTop() const { return m_top; }
    int32_t GetRight() const { return m_right; }
    int32_t GetBottom() const { return m_bottom; }
    void Set(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool IsNull() const { return m_left == 0 && m_top == 0 && m_right == 0 && m_bottom == 0; }

    bool operator==(const CMargins& other) const;
    bool operator!=(const CMargins& other) const { return !(*this == other); }

    // Own version, then left, top, right, bottom; an unknown version throws
    // CArchiveException.
    void Serialize(CArchive& ar) override;
    // "Left", "Top", "Right", "Bottom", each written unless 0 (or when the
    // bag saves defaults); a missing one reads as 0.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CMargins"; }

private:
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_right = 0;
    int32_t m_bottom = 0;
};

} // namespace OrvelGDI
