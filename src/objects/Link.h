#pragma once
// One port of the holding object joined to one port of another object. Links
// come in mirrored pairs: when A holds (A, pa, B, pb, point), B holds
// (B, pb, A, pa, point). Port numbers count the fixed ports first, then the
// user ports.

#include "platform/geometry/CPoint.h"

#include <cstdint>
#include <memory>

class DrawObject;
class O2DLtBase;

class Link {
public:
    Link() = default;
    Link(DrawObject* from, int32_t fromPort, DrawObject* to, int32_t toPort, CPoint position)
        : m_pFrom(from), m_fromPort(fromPort), m_pTo(to), m_toPort(toPort), m_position(position)
    {
    }
    Link(const Link&) = default;
    Link& operator=(const Link&) = default;
    virtual ~Link() = default;

    DrawObject* GetFromObject() const { return m_pFrom; }
    int32_t GetFromPort() const { return m_fromPort; }
    DrawObject* GetToObject() const { return m_pTo; }
    int32_t GetToPort() const { return m_toPort; }
    CPoint GetPosition() const { return m_position; }
    void SetFromObject(DrawObject* object) { m_pFrom = object; }
    void SetFromPort(int32_t port) { m_fromPort = port; }
    void SetToObject(DrawObject* object) { m_pTo = object; }
    void SetToPort(int32_t port) { m_toPort = port; }
    void SetPosition(CPoint position) { m_position = position; }

    // The joint moves with the holding object's transform.
    void Transform(const O2DLtBase& transform);
    std::unique_ptr<Link> Clone() const { return std::make_unique<Link>(*this); }
    bool Equals(const Link& other) const
    {
        return m_pFrom == other.m_pFrom && m_fromPort == other.m_fromPort && m_pTo == other.m_pTo &&
               m_toPort == other.m_toPort && m_position == other.m_position;
    }
    // The link of a compared object: the same ports and joint, and ends that
    // are connectors or compare the same; with flags bit 2 the very same
    // objects at both ends.
    bool IsEquivalent(const Link& other, int flags) const;

private:
    DrawObject* m_pFrom = nullptr;
    int32_t m_fromPort = 0;
    DrawObject* m_pTo = nullptr;
    int32_t m_toPort = 0;
    CPoint m_position;
};
