#pragma once
#include <vector>

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DMesh_Node.h"

class CArchive;
class IClassProperty;

// A warp mesh: rows x columns of cells whose edges are cubic curves between
// junctions. A point of the source box maps through the cell it falls in (a
// Coons patch over the cell's four edges). Each column line and row line
// keeps the place in the source box where it was made, so cells need not be
// even. Everything is in unit space: the source box is (0, 0) to (1, 1).
class O2DMesh_Net {
 public:
  // One cell over the unit square with straight edges.
  O2DMesh_Net() { Create(1, 1); }

  // An even grid of straight-edged cells (at least one each way).
  void Create(int rows, int columns);
  int GetRows() const { return m_rows; }
  int GetColumns() const { return m_cols; }
  // Junctions are indexed 0..rows and 0..columns.
  O2DMesh_Node& GetNode(int row, int column) { return m_nodes[Index(row, column)]; }
  const O2DMesh_Node& GetNode(int row, int column) const { return m_nodes[Index(row, column)]; }
  // Where column line c (row line r) sits in the source box.
  double GetColumnSource(int c) const { return m_us[static_cast<size_t>(c)]; }
  double GetRowSource(int r) const { return m_vs[static_cast<size_t>(r)]; }

  // Splits column `column` of cells at `fraction` of its width (0..1 strictly
  // between) by a new line of junctions that keeps the warped shape; answers
  // the new line's index (-1 for arguments out of range).
  int InsertColumn(int column, double fraction);
  int InsertRow(int row, double fraction);
  // Takes out an inner line of junctions (1 to columns - 1, rows - 1): the
  // cells either side become one, their edges joined into one curve each
  // (exactly the curve a line inserted there had split). False for an
  // outer line or one out of range.
  bool RemoveColumn(int line);
  bool RemoveRow(int line);

  // The box of the warped unit square, in unit space. It is kept with the
  // mesh, so readers on several threads never write: callers that change
  // nodes through GetNode must call InvalidateBBox afterwards.
  O2DDblRect GetBBox() const { return m_bbox; }
  void InvalidateBBox() { m_bbox = ComputeBBox(); }

  // The warped place of source point (u, v), both in unit space.
  O2DDblPoint Map(double u, double v) const;
  // A point of the source box mapped through the mesh.
  O2DDblPoint ApplyTo(const O2DDblRect& source, O2DDblPoint p) const;
  CPoint ApplyTo(const CRect& source, CPoint p) const;
  // True while no junction or handle has left its even-grid place.
  bool IsFlat() const;

  // Archive record: schema, rows, columns, the line places, then each node.
  void Serialize(CArchive& ar);
  // Property form: "Rows", "Columns", the line places "Us" and "Vs", and
  // "Nodes" (per junction: position, the four handles, smoothness), numbers
  // as C-locale text. Reading refuses a node that does not fit together and
  // then leaves the mesh as it was.
  bool GetProperties(IClassProperty* node) const;
  bool SetProperties(IClassProperty* node);

  bool operator==(const O2DMesh_Net& o) const {
    return m_rows == o.m_rows && m_cols == o.m_cols && m_us == o.m_us && m_vs == o.m_vs && m_nodes == o.m_nodes;
  }

 private:
  O2DDblRect ComputeBBox() const;
  // True when the line places rise strictly and every number is finite.
  bool IsConsistent() const;
  // The mesh mirrored across its diagonal: rows become columns.
  O2DMesh_Net Transposed() const;
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * static_cast<size_t>(m_cols + 1) + static_cast<size_t>(column); }

  int m_rows = 1;
  int m_cols = 1;
  std::vector<double> m_us;  // source places of the column lines
  std::vector<double> m_vs;  // source places of the row lines
  std::vector<O2DMesh_Node> m_nodes;
  O2DDblRect m_bbox{0, 0, 1, 1};
};
