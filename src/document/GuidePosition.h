#pragma once
// One ruler guide of a spread as an undo record keeps it: the layer counted
// from the top layer down, the direction and the position.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>

class GuidePosition : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(GuidePosition)

public:
    static constexpr int kSchema = 0;

    GuidePosition() = default;
    GuidePosition(int32_t layer, bool vertical, int32_t position)
        : m_layer(layer), m_vertical(vertical), m_position(position)
    {
    }
    GuidePosition(const GuidePosition& other)
        : IPropHandler(), CObject(), m_layer(other.m_layer), m_vertical(other.m_vertical),
          m_position(other.m_position)
    {
    }
    GuidePosition& operator=(const GuidePosition&) = delete;

    int32_t GetLayer() const { return m_layer; }
    bool IsVertical() const { return m_vertical; }
    int32_t GetPosition() const { return m_position; }
    bool operator==(const GuidePosition& o) const
    {
        return m_layer == o.m_layer && m_vertical == o.m_vertical && m_position == o.m_position;
    }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "GuidePosition"; }

private:
    int32_t m_layer = 0;
    bool m_vertical = false;
    int32_t m_position = 0;
};
