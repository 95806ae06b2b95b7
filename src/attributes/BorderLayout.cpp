// Where the pieces of a border go, and drawing them.

#include "attributes/Border.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <algorithm>

namespace {

// Cosine and sine of a quarter-turn angle in hundredths of a degree, turning
// anticlockwise on the page.
void QuarterTurn(int angle, int& cosine, int& sine)
{
    switch (angle) {
    case 9000: cosine = 0, sine = 1; break;
    case 18000: cosine = -1, sine = 0; break;
    case 27000: cosine = 0, sine = -1; break;
    default: cosine = 1, sine = 0; break;
    }
}

// Translation, then rotation, then scale, as one matrix.
Border::Piece MakePiece(bool corner, int32_t w, double tx, double ty, int angle, int sx, int sy)
{
    int cosine = 1, sine = 0;
    QuarterTurn(angle, cosine, sine);
    Border::Piece piece;
    piece.corner = corner;
    piece.size = w;
    piece.a = cosine * sx;
    piece.b = -sine * sx;
    piece.c = sine * sy;
    piece.d = cosine * sy;
    piece.e = tx;
    piece.f = ty;
    return piece;
}

// More pieces than this on one edge are far below a pixel each (or come from
// a damaged design width): such an edge is left bare rather than drawn.
constexpr int64_t kMaxPiecesPerEdge = 10000;

// Offsets of the pieces along an edge of length `length`, measured from the
// edge's start; each piece is w long.
std::vector<int64_t> TileEdge(int64_t length, int64_t w, bool even, int64_t designWidth)
{
    std::vector<int64_t> offsets;
    const int64_t inner = length - 2 * w;
    if (w <= 0 || inner < 0)
        return offsets;
    int64_t n = 0, step = 0, first = w, leftover = 0;
    if (even) {
        n = inner / w;
        const int64_t r = inner % w;
        if (n > 0) {
            step = r / n + w;
            leftover = r % n;
        } else {
            step = r;
            n = 1;
        }
    } else {
        const int64_t overlap = (100 - designWidth) * w;
        n = ((inner + overlap / 200) / w - 1) / 2;
        if (n < 1)
            return offsets;
        const int64_t gap = overlap / 200 + inner - w * (2 * n + 1);
        step = gap / (n + 1) + 2 * w;
        first = w + gap / (n + 1) + w - overlap / 400;
        leftover = gap % n;
    }
    if (n > kMaxPiecesPerEdge)
        return offsets;
    // What the integer steps leave over is spread one unit at a time.
    offsets.reserve(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k)
        offsets.push_back(first + k * step + std::min(k, leftover));
    return offsets;
}

} // namespace

std::vector<Border::Piece> Border::LayoutPieces(const CRect& rect) const
{
    const bool sides = m_sidePicture && m_sidePicture->GetDataSize() > 0;
    const bool corners = m_cornerPicture && m_cornerPicture->GetDataSize() > 0;
    return Layout(rect, sides, corners);
}

std::vector<Border::Piece> Border::LayoutAllPieces(const CRect& rect) const
{
    return Layout(rect, true, true);
}

std::vector<Border::Piece> Border::Layout(const CRect& given, bool sides, bool corners) const
{
    std::vector<Piece> pieces;
    const int32_t w = m_width;
    if (w <= 0)
        return pieces;

    // The edges without a border were not grown with the object's bounds:
    // grow them here so that every edge is laid out alike.
    CRect r = given;
    r.NormalizeRect();
    const int32_t extent = GetOutsideExtent();
    const bool hasLeft = !(m_style & kNoLeft), hasTop = !(m_style & kNoTop);
    const bool hasRight = !(m_style & kNoRight), hasBottom = !(m_style & kNoBottom);
    if (!hasLeft)
        r.left -= extent;
    if (!hasTop)
        r.top -= extent;
    if (!hasRight)
        r.right += extent;
    if (!hasBottom)
        r.bottom += extent;

    const bool topLeft = hasLeft && hasTop, topRight = hasTop && hasRight;
    const bool bottomRight = hasRight && hasBottom, bottomLeft = hasBottom && hasLeft;

    if (sides) {
        // An edge end without its corner reaches out into the corner.
        const int64_t reach = m_alignment == kHalfOutside ? w / 2 : m_alignment == kInside ? w : 0;
        struct Edge {
            bool drawn, startCorner, endCorner;
            int64_t length;
            int angle;
        };
        const Edge edges[] = {
            {hasTop, topLeft, topRight, int64_t(r.right) - r.left, 0},
            {hasRight, topRight, bottomRight, int64_t(r.bottom) - r.top, 27000},
            {hasBottom, bottomRight, bottomLeft, int64_t(r.right) - r.left, 18000},
            {hasLeft, bottomLeft, topLeft, int64_t(r.bottom) - r.top, 9000},
        };
        const bool rotate = (m_style & kSideRotated) != 0;
        for (int i = 0; i < 4; ++i) {
            const Edge& edge = edges[i];
            if (!edge.drawn)
                continue;
            const int64_t back = edge.startCorner ? 0 : reach;
            const int64_t ahead = edge.endCorner ? 0 : reach;
            for (int64_t u : TileEdge(edge.length + back + ahead, w, m_style & kSideEvenSpacing, m_designWidth)) {
                const double s = double(u - back);
                // The piece's square starts s along the edge from its first corner.
                double x = 0, y = 0;
                switch (i) {
                case 0: x = r.left + s, y = r.top; break;
                case 1: x = rotate ? r.right : r.right - w, y = r.top + s; break;
                case 2: x = rotate ? r.right - s : r.right - s - w, y = rotate ? r.bottom : r.bottom - w; break;
                default: x = r.left, y = rotate ? r.bottom - s : r.bottom - s - w; break;
                }
                pieces.push_back(MakePiece(false, w, x, y, rotate ? edge.angle : 0, 1, 1));
            }
        }
    }

    if (corners) {
        struct Corner {
            bool drawn;
            int32_t x, y;
            int sx, sy, angle;
        };
        const Corner list[] = {
            {topLeft, r.left, r.top, 1, 1, 0},
            {topRight, r.right - w, r.top, -1, 1, 27000},
            {bottomRight, r.right - w, r.bottom - w, -1, -1, 18000},
            {bottomLeft, r.left, r.bottom - w, 1, -1, 9000},
        };
        const bool mirrored = (m_style & kCornerMirrored) != 0;
        const bool rotated = !mirrored && (m_style & kCornerRotated);
        for (const Corner& c : list) {
            if (!c.drawn)
                continue;
            double x = c.x, y = c.y;
            if (mirrored || rotated) {
                // The piece's origin lies on the rectangle's corner.
                if (c.sx < 0)
                    x += w;
                if (c.sy < 0)
                    y += w;
            }
            pieces.push_back(MakePiece(true, w, x, y, rotated ? c.angle : 0, mirrored ? c.sx : 1, mirrored ? c.sy : 1));
        }
    }
    return pieces;
}

void Border::Draw(OrvelGDI::CRenderContext& rc, const CRect& rect) const
{
    if (m_width == 0)
        return;
    Kernel::CPtr<OrvelGDI::CLtBitmap> side, corner;
    if (m_sidePicture)
        side = m_sidePicture->GetBitmap(true);
    if (m_cornerPicture)
        corner = m_cornerPicture->GetBitmap(true);
    for (const Piece& piece : LayoutPieces(rect)) {
        const OrvelGDI::CLtBitmap* bitmap = piece.corner ? corner.get() : side.get();
        if (!bitmap)
            continue;
        rc.PushWorldTransform(O2DLtBase(piece.a, piece.c, piece.e, piece.b, piece.d, piece.f));
        rc.DrawBitmap(*bitmap, 0, 0, piece.size, piece.size);
        rc.PopWorldTransform();
    }
}
