#include "platform/geometry/O2DMesh_Net.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DBezCurve.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DNumberText.h"

namespace {

using P = O2DDblPoint;
using Node = O2DMesh_Node;

// Controls of the cubic through p0 and p3 that passes b1 at t = 1/3 and b2 at t = 2/3.
void ControlsThrough(P p0, P b1, P b2, P p3, P& c1, P& c2) {
  c1 = (p0 * -5.0 + b1 * 18.0 - b2 * 9.0 + p3 * 2.0) * (1.0 / 6);
  c2 = (p0 * 2.0 - b1 * 9.0 + b2 * 18.0 - p3 * 5.0) * (1.0 / 6);
}

// Index of the interval of `lines` that holds x, and the position within it.
size_t Locate(const std::vector<double>& lines, double x, double& f) {
  const size_t cells = lines.size() - 1;
  size_t k = static_cast<size_t>(std::upper_bound(lines.begin(), lines.end(), x) - lines.begin());
  k = std::clamp<size_t>(k, 1, cells) - 1;
  const double w = lines[k + 1] - lines[k];
  f = w > 0 ? (x - lines[k]) / w : 0;
  return k;
}

}  // namespace

void O2DMesh_Net::Create(int rows, int columns) {
  m_rows = std::max(1, rows);
  m_cols = std::max(1, columns);
  m_us.resize(static_cast<size_t>(m_cols) + 1);
  m_vs.resize(static_cast<size_t>(m_rows) + 1);
  for (int c = 0; c <= m_cols; ++c) m_us[static_cast<size_t>(c)] = double(c) / m_cols;
  for (int r = 0; r <= m_rows; ++r) m_vs[static_cast<size_t>(r)] = double(r) / m_rows;
  m_nodes.assign(static_cast<size_t>(m_rows + 1) * static_cast<size_t>(m_cols + 1), Node{});
  const double du = 1.0 / (3 * m_cols), dv = 1.0 / (3 * m_rows);
  for (int r = 0; r <= m_rows; ++r) {
    for (int c = 0; c <= m_cols; ++c) {
      Node& n = GetNode(r, c);
      n.pos = {m_us[static_cast<size_t>(c)], m_vs[static_cast<size_t>(r)]};
      // Straight edges: handles a third of the way to the neighbours.
      n.handle[Node::kLeft] = n.pos + P(-du, 0);
      n.handle[Node::kRight] = n.pos + P(du, 0);
      n.handle[Node::kUp] = n.pos + P(0, -dv);
      n.handle[Node::kDown] = n.pos + P(0, dv);
    }
  }
  InvalidateBBox();
}

O2DDblPoint O2DMesh_Net::Map(double u, double v) const {
  double s, t;
  const auto c = static_cast<int>(Locate(m_us, u, s));
  const auto r = static_cast<int>(Locate(m_vs, v, t));
  const Node &n00 = GetNode(r, c), &n10 = GetNode(r, c + 1), &n01 = GetNode(r + 1, c), &n11 = GetNode(r + 1, c + 1);
  const P top = O2DBezCurve(n00.pos, n00.handle[Node::kRight], n10.handle[Node::kLeft], n10.pos).Evaluate(s);
  const P bottom = O2DBezCurve(n01.pos, n01.handle[Node::kRight], n11.handle[Node::kLeft], n11.pos).Evaluate(s);
  const P left = O2DBezCurve(n00.pos, n00.handle[Node::kDown], n01.handle[Node::kUp], n01.pos).Evaluate(t);
  const P right = O2DBezCurve(n10.pos, n10.handle[Node::kDown], n11.handle[Node::kUp], n11.pos).Evaluate(t);
  const P corners = n00.pos * ((1 - s) * (1 - t)) + n10.pos * (s * (1 - t)) + n01.pos * ((1 - s) * t) + n11.pos * (s * t);
  return top * (1 - t) + bottom * t + left * (1 - s) + right * s - corners;
}

O2DDblPoint O2DMesh_Net::ApplyTo(const O2DDblRect& source, O2DDblPoint p) const {
  const double w = source.Width(), h = source.Height();
  const double u = w != 0 ? (p.x - source.left) / w : 0, v = h != 0 ? (p.y - source.top) / h : 0;
  const P m = Map(u, v);
  return {source.left + m.x * w, source.top + m.y * h};
}

CPoint O2DMesh_Net::ApplyTo(const CRect& source, CPoint p) const {
  const P q = ApplyTo(O2DDblRect(source), P(p));
  return O2DRoundPoint(q.x, q.y);
}

int O2DMesh_Net::InsertColumn(int column, double fraction) {
  if (column < 0 || column >= m_cols || !(fraction > 0 && fraction < 1)) return -1;
  const auto at = static_cast<size_t>(column) + 1;
  const double u = m_us[at - 1] + fraction * (m_us[at] - m_us[at - 1]);
  std::vector<Node> inserted(static_cast<size_t>(m_rows) + 1);
  // The new vertical edges follow the patch at that place (read before the
  // horizontal edges are split; the patch restricted to each part is exact).
  for (int r = 0; r < m_rows; ++r) {
    const double v0 = m_vs[static_cast<size_t>(r)], v1 = m_vs[static_cast<size_t>(r) + 1];
    P c1, c2;
    ControlsThrough(Map(u, v0), Map(u, v0 + (v1 - v0) / 3), Map(u, v0 + 2 * (v1 - v0) / 3), Map(u, v1), c1, c2);
    inserted[static_cast<size_t>(r)].handle[Node::kDown] = c1;
    inserted[static_cast<size_t>(r) + 1].handle[Node::kUp] = c2;
  }
  for (int r = 0; r <= m_rows; ++r) {
    Node& a = GetNode(r, column);
    Node& b = GetNode(r, column + 1);
    O2DBezCurve left, right;
    O2DBezCurve(a.pos, a.handle[Node::kRight], b.handle[Node::kLeft], b.pos).Split(fraction, &left, &right);
    Node& n = inserted[static_cast<size_t>(r)];
    n.pos = left.p[3];
    n.handle[Node::kLeft] = left.p[2];
    n.handle[Node::kRight] = right.p[1];
    a.handle[Node::kRight] = left.p[1];
    b.handle[Node::kLeft] = right.p[2];
  }
  inserted[0].handle[Node::kUp] = inserted[0].pos;
  inserted.back().handle[Node::kDown] = inserted.back().pos;
  std::vector<Node> nodes;
  nodes.reserve(m_nodes.size() + inserted.size());
  for (int r = 0; r <= m_rows; ++r) {
    for (int c = 0; c <= m_cols; ++c) {
      nodes.push_back(GetNode(r, c));
      if (c == column) nodes.push_back(inserted[static_cast<size_t>(r)]);
    }
  }
  m_nodes.swap(nodes);
  m_us.insert(m_us.begin() + static_cast<ptrdiff_t>(at), u);
  ++m_cols;
  InvalidateBBox();
  return column + 1;
}

int O2DMesh_Net::InsertRow(int row, double fraction) {
  // A row of this mesh is a column of its mirror image across the diagonal.
  O2DMesh_Net mirrored = Transposed();
  const int made = mirrored.InsertColumn(row, fraction);
  if (made >= 0) *this = mirrored.Transposed();
  return made;
}

bool O2DMesh_Net::RemoveColumn(int line) {
  if (line <= 0 || line >= m_cols) return false;
  const auto at = static_cast<size_t>(line);
  const double f = (m_us[at] - m_us[at - 1]) / (m_us[at + 1] - m_us[at - 1]);
  for (int r = 0; r <= m_rows; ++r) {
    Node& a = GetNode(r, line - 1);
    Node& b = GetNode(r, line + 1);
    // The halves were split from one curve at f: undo the split's first
    // control of the left half and last control of the right half.
    a.handle[Node::kRight] = a.pos + (a.handle[Node::kRight] - a.pos) * (1 / f);
    b.handle[Node::kLeft] = (b.handle[Node::kLeft] - b.pos * f) * (1 / (1 - f));
  }
  std::vector<Node> nodes;
  nodes.reserve(m_nodes.size() - static_cast<size_t>(m_rows) - 1);
  for (int r = 0; r <= m_rows; ++r)
    for (int c = 0; c <= m_cols; ++c)
      if (c != line) nodes.push_back(GetNode(r, c));
  m_nodes.swap(nodes);
  m_us.erase(m_us.begin() + static_cast<ptrdiff_t>(at));
  --m_cols;
  InvalidateBBox();
  return true;
}

bool O2DMesh_Net::RemoveRow(int line) {
  O2DMesh_Net mirrored = Transposed();
  if (!mirrored.RemoveColumn(line)) return false;
  *this = mirrored.Transposed();
  return true;
}

O2DMesh_Net O2DMesh_Net::Transposed() const {
  auto swap = [](P p) { return P(p.y, p.x); };
  O2DMesh_Net t;
  t.m_rows = m_cols;
  t.m_cols = m_rows;
  t.m_us = m_vs;
  t.m_vs = m_us;
  t.m_nodes.resize(m_nodes.size());
  for (int r = 0; r <= m_rows; ++r) {
    for (int c = 0; c <= m_cols; ++c) {
      const Node& n = GetNode(r, c);
      Node& m = t.GetNode(c, r);
      m.pos = swap(n.pos);
      m.handle[Node::kUp] = swap(n.handle[Node::kLeft]);
      m.handle[Node::kDown] = swap(n.handle[Node::kRight]);
      m.handle[Node::kLeft] = swap(n.handle[Node::kUp]);
      m.handle[Node::kRight] = swap(n.handle[Node::kDown]);
      m.smoothness = n.smoothness;
    }
  }
  t.InvalidateBBox();
  return t;
}

O2DDblRect O2DMesh_Net::ComputeBBox() const {
  double x0 = m_nodes[0].pos.x, x1 = x0, y0 = m_nodes[0].pos.y, y1 = y0;
  auto take = [&](P p) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  };
  auto edge = [&](const O2DBezCurve& b) {
    take(b.p[0]);
    take(b.p[3]);
    double ts[4];
    const int k = b.Extrema(ts);
    for (int i = 0; i < k; ++i) take(b.Evaluate(ts[i]));
  };
  // Inner lines may reach outside the outer edges, so every edge counts.
  for (int r = 0; r <= m_rows; ++r) {
    for (int c = 0; c <= m_cols; ++c) {
      const Node& n = GetNode(r, c);
      if (c < m_cols) {
        const Node& e = GetNode(r, c + 1);
        edge(O2DBezCurve(n.pos, n.handle[Node::kRight], e.handle[Node::kLeft], e.pos));
      }
      if (r < m_rows) {
        const Node& s = GetNode(r + 1, c);
        edge(O2DBezCurve(n.pos, n.handle[Node::kDown], s.handle[Node::kUp], s.pos));
      }
    }
  }
  return {x0, y0, x1, y1};
}

bool O2DMesh_Net::IsFlat() const {
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    const Node& n = m_nodes[i];
    const size_t r = i / static_cast<size_t>(m_cols + 1), c = i % static_cast<size_t>(m_cols + 1);
    // Flat when every edge stays straight along its grid line.
    if (std::fabs(n.pos.x - m_us[c]) > 1e-12 || std::fabs(n.pos.y - m_vs[r]) > 1e-12) return false;
    if (std::fabs(n.handle[Node::kLeft].y - n.pos.y) > 1e-12 || std::fabs(n.handle[Node::kRight].y - n.pos.y) > 1e-12 ||
        std::fabs(n.handle[Node::kUp].x - n.pos.x) > 1e-12 || std::fabs(n.handle[Node::kDown].x - n.pos.x) > 1e-12) {
      return false;
    }
  }
  return true;
}

void O2DMesh_Net::Serialize(CArchive& ar) {
  O2DArchive::Schema(ar, 1);
  if (ar.IsStoring()) {
    ar << static_cast<int32_t>(m_rows) << static_cast<int32_t>(m_cols);
    for (double u : m_us) ar << u;
    for (double v : m_vs) ar << v;
    for (const Node& n : m_nodes) {
      ar << n.pos.x << n.pos.y;
      for (const P& h : n.handle) ar << h.x << h.y;
      ar << static_cast<int32_t>(n.smoothness);
    }
    return;
  }
  int32_t rows = 0, cols = 0;
  ar >> rows >> cols;
  // Each node takes ten doubles and a word; refuse sizes the bytes cannot hold.
  const uint64_t nodeBytes = 10 * sizeof(double) + sizeof(int32_t);
  if (rows < 1 || cols < 1 || (uint64_t(rows) + 1) * (uint64_t(cols) + 1) > ar.GetRemaining() / nodeBytes) {
    ar.ThrowArchive(CArchiveException::genericException);
  }
  O2DMesh_Net loaded;
  loaded.m_rows = rows;
  loaded.m_cols = cols;
  loaded.m_us.resize(static_cast<size_t>(cols) + 1);
  loaded.m_vs.resize(static_cast<size_t>(rows) + 1);
  for (double& u : loaded.m_us) ar >> u;
  for (double& v : loaded.m_vs) ar >> v;
  loaded.m_nodes.resize((static_cast<size_t>(rows) + 1) * (static_cast<size_t>(cols) + 1));
  for (Node& n : loaded.m_nodes) {
    int32_t smooth = 0;
    ar >> n.pos.x >> n.pos.y;
    for (P& h : n.handle) ar >> h.x >> h.y;
    ar >> smooth;
    n.smoothness = smooth;
  }
  if (!loaded.IsConsistent()) ar.ThrowArchive(CArchiveException::genericException);
  *this = loaded;
  InvalidateBBox();
}

bool O2DMesh_Net::IsConsistent() const {
  if (m_rows < 1 || m_cols < 1 || m_us.size() != size_t(m_cols) + 1 || m_vs.size() != size_t(m_rows) + 1 ||
      m_nodes.size() != m_us.size() * m_vs.size()) {
    return false;
  }
  // The line places must rise strictly for cells to be found.
  for (const auto* lines : {&m_us, &m_vs}) {
    for (size_t i = 0; i < lines->size(); ++i) {
      if (!std::isfinite((*lines)[i]) || (i > 0 && !((*lines)[i] > (*lines)[i - 1]))) return false;
    }
  }
  for (const Node& n : m_nodes) {
    if (!std::isfinite(n.pos.x) || !std::isfinite(n.pos.y)) return false;
    for (const P& h : n.handle) {
      if (!std::isfinite(h.x) || !std::isfinite(h.y)) return false;
    }
  }
  return true;
}

bool O2DMesh_Net::GetProperties(IClassProperty* node) const {
  if (!node) return false;
  node->AddAttribute(L"Rows", CVariant(int32_t(m_rows)));
  node->AddAttribute(L"Columns", CVariant(int32_t(m_cols)));
  node->AddAttribute(L"Us", CVariant(O2DNumberText::Format(m_us.data(), static_cast<int>(m_us.size()))));
  node->AddAttribute(L"Vs", CVariant(O2DNumberText::Format(m_vs.data(), static_cast<int>(m_vs.size()))));
  std::vector<double> values;
  values.reserve(m_nodes.size() * 11);
  for (const Node& n : m_nodes) {
    values.insert(values.end(), {n.pos.x, n.pos.y});
    for (const P& h : n.handle) values.insert(values.end(), {h.x, h.y});
    values.push_back(n.smoothness);
  }
  node->AddAttribute(L"Nodes", CVariant(O2DNumberText::Format(values.data(), static_cast<int>(values.size()))));
  return true;
}

bool O2DMesh_Net::SetProperties(IClassProperty* node) {
  if (!node) return false;
  const long rows = node->GetAttributeInt(L"Rows"), cols = node->GetAttributeInt(L"Columns");
  // A mesh beyond a thousand lines each way is no mesh a user made.
  if (rows < 1 || cols < 1 || rows > 1000 || cols > 1000) return false;
  O2DMesh_Net loaded;
  loaded.m_rows = static_cast<int>(rows);
  loaded.m_cols = static_cast<int>(cols);
  loaded.m_us.resize(static_cast<size_t>(cols) + 1);
  loaded.m_vs.resize(static_cast<size_t>(rows) + 1);
  loaded.m_nodes.resize(loaded.m_us.size() * loaded.m_vs.size());
  std::vector<double> values(loaded.m_nodes.size() * 11);
  if (!O2DNumberText::Parse(node->GetAttributeStr(L"Us"), loaded.m_us.data(), static_cast<int>(loaded.m_us.size())) ||
      !O2DNumberText::Parse(node->GetAttributeStr(L"Vs"), loaded.m_vs.data(), static_cast<int>(loaded.m_vs.size())) ||
      !O2DNumberText::Parse(node->GetAttributeStr(L"Nodes"), values.data(), static_cast<int>(values.size()))) {
    return false;
  }
  for (size_t i = 0; i < loaded.m_nodes.size(); ++i) {
    const double* v = values.data() + i * 11;
    Node& n = loaded.m_nodes[i];
    n.pos = {v[0], v[1]};
    for (int k = 0; k < 4; ++k) n.handle[k] = {v[2 + 2 * k], v[3 + 2 * k]};
    // A damaged value outside the int range is refused, not converted.
    if (!(v[10] >= std::numeric_limits<int>::min() && v[10] <= std::numeric_limits<int>::max())) return false;
    n.smoothness = static_cast<int>(v[10]);
  }
  if (!loaded.IsConsistent()) return false;
  loaded.InvalidateBBox();
  *this = std::move(loaded);
  return true;
}
