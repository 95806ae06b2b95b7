#pragma once
// The drawing records that later writers embed in an enhanced metafile's
// comments (internal to CMetafile). A file that marks them as its only
// drawing (no plain records to fall back on) is shown through them: solid
// and hatched brushes as their colour, pens with their width and dash
// style, paths, rectangles, polygons, lines and ellipses, text in its font
// and alignment, the world and page transforms and saved states. Other
// records (pictures, gradients, clipping) are not played.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/graphics/MetafilePlayback.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace OrvelGDI {

struct MetafileReader;

class EmfPlusPlayer {
public:
    // `dpiX`, `dpiY`: the reference device's pixels an inch, for the page units.
    EmfPlusPlayer(MetafilePlayback& playback, double dpiX, double dpiY)
        : m_pb(playback), m_dpiX(dpiX), m_dpiY(dpiY) {}

    // The records of one comment's data after its "EMF+" mark.
    void PlayComment(std::string_view records);
    // True once a header said the file has no plain records to fall back on.
    bool IsOnlyDrawing() const { return m_only; }

private:
    struct Path {
        std::vector<O2DDblPoint> points; // world units
        std::vector<uint8_t> types;      // 0 start, 1 line, 3 cubic; 0x80 closes the figure
    };
    struct Slot {
        enum Kind { kEmpty, kBrush, kPen, kPath, kFont, kFormat } kind = kEmpty;
        MetafilePlayback::Object object; // a brush, a pen or a font for the playback
        double penWidth = 0;             // world units
        double emSize = 0;               // a font's em: world units, or pixels when negative
        uint32_t align = 0, lineAlign = 0; // a string format's: 0 near, 1 centre, 2 far
        Path path;
    };
    using Matrix = std::array<double, 6>; // m11, m12, m21, m22, dx, dy

    void Play(uint16_t type, uint16_t flags, const MetafileReader& r);
    void StoreObject(uint16_t flags, const MetafileReader& r);
    static bool ReadBrush(const MetafileReader& r, size_t at, MetafilePlayback::Object& brush);
    // World units to the reference device's pixels (the playback's logical units here).
    O2DDblPoint Device(O2DDblPoint p) const;
    double Scale() const;
    // Points of a record: compressed (16-bit) or floating point.
    static std::vector<O2DDblPoint> Points(const MetafileReader& r, size_t at, uint32_t count, bool compressed);
    bool SelectBrush(uint16_t flags, uint32_t brushId);
    bool SelectPen(uint32_t penId);
    void NoPen();
    void NoBrush();
    void Rectangles(const std::vector<O2DDblPoint>& corners, bool fill);
    void DrawString(uint16_t flags, const MetafileReader& r);
    void Shape(const Path& path, bool fill);

    MetafilePlayback& m_pb;
    double m_dpiX, m_dpiY;
    bool m_only = false;
    bool m_seenHeader = false;
    std::array<Slot, 64> m_slots;
    Matrix m_world{1, 0, 0, 1, 0, 0};
    double m_pageScale = 1, m_unitX = 1, m_unitY = 1; // device pixels of a page unit
    std::vector<std::pair<uint32_t, Matrix>> m_saved; // by the record's state number
};

} // namespace OrvelGDI
