#pragma once
// A point of an object where a connector may attach, in the object's own
// coordinates (before the object's transform).

#include "platform/geometry/CPoint.h"

#include <memory>

class CArchive;
class DrawObject;
class O2DLtBase;

class Port {
public:
    Port() = default;
    Port(DrawObject* owner, CPoint position) : m_pOwner(owner), m_position(position) {}
    Port(const Port&) = default;
    Port& operator=(const Port&) = default;
    virtual ~Port() = default;

    CPoint GetPosition() const { return m_position; }
    void SetPosition(CPoint position) { m_position = position; }
    DrawObject* GetObject() const { return m_pOwner; }
    void SetObject(DrawObject* owner) { m_pOwner = owner; }

    // Carries the port into another coordinate space.
    void Transform(const O2DLtBase& transform);
    std::unique_ptr<Port> Clone() const { return std::make_unique<Port>(*this); }
    bool Equals(const Port& other) const
    {
        return m_pOwner == other.m_pOwner && m_position == other.m_position;
    }
    // Ports of two objects being compared are equivalent at the same position;
    // flags 2 asks for the very same owner as well.
    bool IsEquivalent(const Port& other, int flags) const;
    // The port by value: its owner as an object reference, then its position.
    void Serialize(CArchive& ar);

private:
    DrawObject* m_pOwner = nullptr;
    CPoint m_position;
};
