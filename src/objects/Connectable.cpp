#include "objects/Connectable.h"

#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/kernel/CVariant.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace {

constexpr size_t kSmallestPortRecord = 8; // at least the position

// A link record of an older object record: read so that the fields after it
// line up, then dropped.
void SkipLinkRecord(CArchive& ar)
{
    int schema = 3;
    OCFF::SerializeSchema(ar, schema);
    if (schema == 3) {
        int32_t fromPort = 0, toPort = 0;
        ar >> fromPort >> toPort;
    }
    if (schema >= 1 && schema <= 3) {
        // References to objects read before: a new object here would have no owner.
        ar.ReadReference(RUNTIME_CLASS(DrawObject));
        ar.ReadReference(RUNTIME_CLASS(DrawObject));
        int32_t x = 0, y = 0;
        ar >> x >> y;
    }
}

void SkipLinkArray(CArchive& ar)
{
    for (uint64_t n = ar.ReadCount(kSmallestPortRecord); n > 0; --n)
        SkipLinkRecord(ar);
}

} // namespace

Connectable::~Connectable() = default;

void Connectable::SerializePorts(CArchive& ar, std::vector<std::unique_ptr<Port>>& ports)
{
    if (ar.IsStoring()) {
        ar.WriteCount(ports.size());
        for (auto& port : ports)
            port->Serialize(ar);
        return;
    }
    ports.clear();
    for (uint64_t n = ar.ReadCount(kSmallestPortRecord); n > 0; --n) {
        auto port = std::make_unique<Port>();
        port->Serialize(ar);
        ports.push_back(std::move(port));
    }
}

void Connectable::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        SerializePorts(ar, m_fixedPorts);
        SerializePorts(ar, m_userPorts);
        return;
    }
    if (schema < 1 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    if (schema == 1) {
        // Ports and links held by value in the oldest records: dropped.
        for (uint64_t n = ar.ReadCount(kSmallestPortRecord); n > 0; --n)
            Port().Serialize(ar);
        SkipLinkArray(ar);
        return;
    }
    if (schema == 2)
        return;
    if (schema == 4)
        SkipLinkArray(ar);
    if (schema >= 4)
        m_links.clear();
    SerializePorts(ar, m_fixedPorts);
    SerializePorts(ar, m_userPorts);
    RecalcPortBounds();
}

void Connectable::CopyPortsFrom(const Connectable& other, DrawObject* owner)
{
    const auto copy = [owner](const std::vector<std::unique_ptr<Port>>& from, std::vector<std::unique_ptr<Port>>& to) {
        to.clear();
        to.reserve(from.size());
        for (const auto& port : from)
            to.push_back(std::make_unique<Port>(owner, port->GetPosition()));
    };
    copy(other.m_fixedPorts, m_fixedPorts);
    copy(other.m_userPorts, m_userPorts);
    m_links.clear();
    const CRect bounds = other.GetPortBounds(false);
    std::lock_guard guard(m_boundsLock);
    m_portBounds = bounds;
}

bool Connectable::HasSamePortsAndLinks(const Connectable& other, int flags) const
{
    if (m_userPorts.size() != other.m_userPorts.size() || m_links.size() != other.m_links.size())
        return false;
    for (size_t i = 0; i < m_userPorts.size(); ++i)
        if (!m_userPorts[i]->IsEquivalent(*other.m_userPorts[i], flags))
            return false;
    for (size_t i = 0; i < m_links.size(); ++i)
        if (!m_links[i]->IsEquivalent(*other.m_links[i], flags))
            return false;
    return true;
}

void Connectable::WriteUserPorts(IClassProperty* bag) const
{
    if (m_userPorts.empty())
        return;
    std::vector<CVariantPoint> points;
    points.reserve(m_userPorts.size());
    for (const auto& port : m_userPorts)
        points.push_back({port->GetPosition().x, port->GetPosition().y});
    bag->AddAttribute(L"UserPorts", CVariant(std::move(points)));
}

void Connectable::ReadUserPorts(IClassProperty* bag, DrawObject* owner)
{
    std::vector<CVariantPoint> points;
    CVariant value;
    if (bag->GetAttribute(L"UserPorts", value) && value.GetArray(points) > kMaxStoredUserPorts)
        points.resize(kMaxStoredUserPorts);
    m_userPorts.clear();
    m_userPorts.reserve(points.size());
    for (const CVariantPoint& p : points)
        m_userPorts.push_back(std::make_unique<Port>(owner, CPoint(p.x, p.y)));
    RecalcPortBounds();
}

void Connectable::RecalcPortBounds()
{
    CRect bounds;
    for (const auto* ports : {&m_fixedPorts, &m_userPorts})
        for (const auto& port : *ports) {
            const CPoint p = port->GetPosition();
            // One unit wide, kept inside the coordinate range at its far edge.
            const auto plusOne = [](int32_t v) { return v == std::numeric_limits<int32_t>::max() ? v : v + 1; };
            bounds |= CRect(p.x, p.y, plusOne(p.x), plusOne(p.y));
        }
    std::lock_guard guard(m_boundsLock);
    m_portBounds = bounds;
}

CRect Connectable::GetPortBounds(bool normalise) const
{
    std::lock_guard guard(m_boundsLock);
    return normalise ? m_portBounds.Normalized() : m_portBounds;
}

void Connectable::TransformLinks(const O2DLtBase& transform)
{
    for (auto& link : m_links)
        link->Transform(transform);
}

Port* Connectable::GetPort(int index) const
{
    if (index < 0)
        throw std::out_of_range("negative port index");
    const auto i = static_cast<size_t>(index);
    if (i < m_fixedPorts.size())
        return m_fixedPorts[i].get();
    if (i - m_fixedPorts.size() < m_userPorts.size())
        return m_userPorts[i - m_fixedPorts.size()].get();
    return nullptr;
}

int Connectable::IndexOfPort(const Port* port) const
{
    const auto same = [port](const std::unique_ptr<Port>& p) { return p.get() == port; };
    auto f = std::find_if(m_fixedPorts.begin(), m_fixedPorts.end(), same);
    if (f != m_fixedPorts.end())
        return static_cast<int>(f - m_fixedPorts.begin());
    auto u = std::find_if(m_userPorts.begin(), m_userPorts.end(), same);
    if (u != m_userPorts.end())
        return static_cast<int>(m_fixedPorts.size() + (u - m_userPorts.begin()));
    return -1;
}

int Connectable::FindPortAt(CPoint point) const
{
    for (int i = 0, n = GetPortCount(); i < n; ++i)
        if (GetPort(i)->GetPosition() == point)
            return i;
    return -1;
}

bool Connectable::IsFixedPort(const Port* port) const
{
    return std::any_of(m_fixedPorts.begin(), m_fixedPorts.end(),
                       [port](const std::unique_ptr<Port>& p) { return p.get() == port; });
}

bool Connectable::IsPortLinked(const Port* port) const
{
    const int index = IndexOfPort(port);
    return index >= 0 && std::any_of(m_links.begin(), m_links.end(), [index](const std::unique_ptr<Link>& l) {
               return l->GetFromPort() == index;
           });
}

void Connectable::AppendFixedPorts(std::vector<std::unique_ptr<Port>> ports)
{
    for (auto& p : ports)
        if (p)
            m_fixedPorts.push_back(std::move(p));
    RecalcPortBounds();
}

void Connectable::ClearFixedPorts()
{
    m_fixedPorts.clear();
    RecalcPortBounds();
}

int Connectable::AddUserPort(std::unique_ptr<Port> port)
{
    if (!port)
        return -1;
    m_userPorts.push_back(std::move(port));
    RecalcPortBounds();
    return GetPortCount() - 1;
}

std::unique_ptr<Port> Connectable::RemoveUserPort(const Port* port)
{
    auto it = std::find_if(m_userPorts.begin(), m_userPorts.end(),
                           [port](const std::unique_ptr<Port>& p) { return p.get() == port; });
    if (it == m_userPorts.end() || IsPortLinked(port))
        return nullptr;
    const int index = IndexOfPort(port);
    std::unique_ptr<Port> removed = std::move(*it);
    m_userPorts.erase(it);
    const auto* self = dynamic_cast<const DrawObject*>(this);
    for (const auto& link : m_links) {
        if (link->GetFromPort() <= index)
            continue;
        if (DrawObject* far = link->GetToObject(); far && self) {
            Connectable& other = *far;
            for (const auto& back : other.m_links)
                if (back->GetToObject() == self && back->GetToPort() == link->GetFromPort() &&
                    back->GetFromPort() == link->GetToPort())
                    back->SetToPort(back->GetToPort() - 1);
        }
        link->SetFromPort(link->GetFromPort() - 1);
    }
    RecalcPortBounds();
    return removed;
}

size_t Connectable::CheckedLinkIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_links.size())
        throw std::out_of_range("link index outside the links");
    return static_cast<size_t>(index);
}

Link* Connectable::GetLink(int index) const
{
    return m_links[CheckedLinkIndex(index)].get();
}

bool Connectable::AddLink(std::unique_ptr<Link> link)
{
    return InsertLink(GetLinkCount(), std::move(link));
}

bool Connectable::InsertLink(int index, std::unique_ptr<Link> link)
{
    if (!link)
        return false;
    for (const auto& held : m_links)
        if (held->Equals(*link))
            return false;
    const auto at = static_cast<size_t>(std::clamp(index, 0, GetLinkCount()));
    m_links.insert(m_links.begin() + static_cast<std::ptrdiff_t>(at), std::move(link));
    return true;
}

std::unique_ptr<Link> Connectable::SetLink(int index, std::unique_ptr<Link> link)
{
    std::swap(m_links[CheckedLinkIndex(index)], link);
    return link;
}

std::unique_ptr<Link> Connectable::TakeLink(int index)
{
    const size_t i = CheckedLinkIndex(index);
    std::unique_ptr<Link> link = std::move(m_links[i]);
    m_links.erase(m_links.begin() + static_cast<std::ptrdiff_t>(i));
    return link;
}

std::unique_ptr<Link> Connectable::RemoveLink(const Link* link)
{
    for (size_t i = m_links.size(); i-- > 0;)
        if (m_links[i].get() == link)
            return TakeLink(static_cast<int>(i));
    return nullptr;
}

void Connectable::RemoveBackLinks(const Link* link)
{
    if (!link)
        return;
    DrawObject* other = link->GetToObject();
    const auto* self = dynamic_cast<const DrawObject*>(this);
    if (!other || !self)
        return;
    Connectable& far = *other;
    for (size_t i = far.m_links.size(); i-- > 0;)
        if (far.m_links[i] && far.m_links[i]->GetToObject() == self)
            far.m_links.erase(far.m_links.begin() + static_cast<std::ptrdiff_t>(i));
}

bool Connectable::IsNearPorts(int32_t x, int32_t y, int32_t tolerance) const
{
    if (GetPortCount() == 0)
        return false;
    CRect area = GetPortBounds(true);
    area.NormalizeRect();
    area.InflateRect(tolerance, tolerance);
    return area.PtInRect(CPoint(x, y));
}
