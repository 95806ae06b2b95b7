#pragma once
// The ports of an object, the rectangle that encloses them, and the object's
// links to other objects' ports. Port numbers: the fixed ports (derived from
// the object's geometry) first, then the user ports; adding or removing fixed
// ports shifts the numbers of the user ports.

#include "objects/Link.h"
#include "objects/Port.h"
#include "platform/common/OCCriticalSection.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

class CArchive;
class DrawObject;
class IClassProperty;
class O2DLtBase;

class Connectable {
public:
    Connectable() = default;
    Connectable(const Connectable&) = delete;
    Connectable& operator=(const Connectable&) = delete;
    virtual ~Connectable();

    // Rebuilds the fixed ports from the object's geometry; nothing here.
    virtual void UpdateFixedPorts() {}
    virtual bool IsConnector() const { return false; }
    // The union of a one-unit box at every port; empty with no ports.
    virtual void RecalcPortBounds();
    virtual CRect GetPortBounds(bool normalise) const;
    // Moves the position of every link of this object (its ports stay in the
    // object's own coordinates).
    virtual void TransformLinks(const O2DLtBase& transform);

    int GetPortCount() const { return static_cast<int>(m_fixedPorts.size() + m_userPorts.size()); }
    // Null at or beyond the port count; a negative index throws out_of_range.
    Port* GetPort(int index) const;
    int IndexOfPort(const Port* port) const;
    // The first port exactly at point (fixed ports first), or -1.
    int FindPortAt(CPoint point) const;
    bool IsFixedPort(const Port* port) const;
    // True when a link of this object starts at the port.
    bool IsPortLinked(const Port* port) const;

    // Takes the ports and rebuilds the bounds.
    void AppendFixedPorts(std::vector<std::unique_ptr<Port>> ports);
    void ClearFixedPorts();
    // Takes the port; answers its port number.
    int AddUserPort(std::unique_ptr<Port> port);
    // Takes a user port off the object and hands it back; null for a fixed
    // port, a port not held, or one a link of this object still uses. The
    // port numbers above it move down by one, in this object's links and in
    // the mirror links on their far objects.
    std::unique_ptr<Port> RemoveUserPort(const Port* port);

    // Link indexes outside the array throw out_of_range.
    int GetLinkCount() const { return static_cast<int>(m_links.size()); }
    Link* GetLink(int index) const;
    // Keeps the link unless an equal one is held already; false then (the
    // given link is dropped).
    bool AddLink(std::unique_ptr<Link> link);
    // The same at the index (at the end past it), for putting a link back
    // where it was.
    bool InsertLink(int index, std::unique_ptr<Link> link);
    // Replaces the entry; answers the link it held.
    std::unique_ptr<Link> SetLink(int index, std::unique_ptr<Link> link);
    std::unique_ptr<Link> TakeLink(int index);
    // Takes the entry holding link out of the array and hands it back.
    std::unique_ptr<Link> RemoveLink(const Link* link);
    // On the link's far object, deletes every link back to this object
    // (scanning from the last), whatever its ports.
    void RemoveBackLinks(const Link* link);
    // Deletes every link this object holds (not the mirrors on far objects).
    void RemoveAllLinks() { m_links.clear(); }

    // Copies of the other's ports, owned by `owner`, and its bounds; the
    // copy starts without links.
    void CopyPortsFrom(const Connectable& other, DrawObject* owner);
    // The same user ports (pairwise equivalent under the flags) and links at
    // the same port numbers and positions. The objects at the links' ends are
    // not compared: comparing them would come back here through their links.
    bool HasSamePortsAndLinks(const Connectable& other, int flags) const;

    // Whether the point (in the object's own coordinates) lies within
    // tolerance of the ports' bounds; never with no ports.
    bool IsNearPorts(int32_t x, int32_t y, int32_t tolerance) const;

    // User ports read from a bag beyond this many are dropped.
    static constexpr int kMaxStoredUserPorts = 10000;
    // "UserPorts": the user ports' positions as one point array, written only
    // when there are user ports. Fixed ports follow the geometry and links are
    // rebuilt from coincident ports after a load, so neither is stored.
    void WriteUserPorts(IClassProperty* bag) const;
    // Replaces every user port by one owned by `owner` at each stored
    // position, in stored order; a missing key leaves none.
    void ReadUserPorts(IClassProperty* bag, DrawObject* owner);

    static constexpr int kSchema = 5;
    // The fixed and user ports. Links are never stored: loading drops every
    // link held, and those of older records are read and dropped too.
    void Serialize(CArchive& ar);

private:
    size_t CheckedLinkIndex(int index) const;
    static void SerializePorts(CArchive& ar, std::vector<std::unique_ptr<Port>>& ports);

    CRect m_portBounds;
    std::vector<std::unique_ptr<Port>> m_fixedPorts;
    std::vector<std::unique_ptr<Port>> m_userPorts;
    std::vector<std::unique_ptr<Link>> m_links;
    mutable OCCriticalSection m_boundsLock; // rebuilding the bounds may race with readers
};
