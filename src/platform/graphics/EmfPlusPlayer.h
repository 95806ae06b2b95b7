#pragma once
// The drawing records that later writers embed in an enhanced metafile's
// comments (internal to CMetafile). A file that marks them as its only
// drawing (no plain records to fall back on) is shown through them: solid
// and hatched brushes as their colour, pens with their width and dash
// style, paths, rectangles, polygons, lines and ellipses, text in its font
// and alignment, translucent colours, own dash lists, clipping by
// rectangles, paths and simple regions, the world and page transforms and
// saved states, pictures (raw pixels or picture files) drawn into
// rectangles and parallelograms. Gradients show as their mean colour.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/graphics/MetafilePlayback.h"

#include <array>
#include <memory>
#include <string>
#include <cstdint>
#include <string_view>
#include <vector>

namespace OrvelGDI {

class CLtBitmap;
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
        enum Kind { kEmpty, kBrush, kPen, kPath, kFont, kFormat, kRegion, kImage } kind = kEmpty;
        MetafilePlayback::Object object; // a brush, a pen or a font for the playback
        double penWidth = 0;             // world units
        double emSize = 0;               // a font's em: world units, or pixels when negative
        uint32_t align = 0, lineAlign = 0; // a string format's: 0 near, 1 centre, 2 far
        Path path;                 // a path's, or a region's outline
        std::vector<double> dashes; // a pen's own dash list, in widths of the pen
        bool infinite = false;     // a region without bounds
        std::shared_ptr<const CLtBitmap> image; // premultiplied 32-bit or 24-bit
    };
    using Matrix = std::array<double, 6>; // m11, m12, m21, m22, dx, dy

    void Play(uint16_t type, uint16_t flags, const MetafileReader& r);
    void StoreObject(uint16_t flags, const MetafileReader& r);
    // An object spread over several records is gathered first.
    void GatherObject(uint16_t flags, const MetafileReader& r);
    static std::shared_ptr<const CLtBitmap> ReadImage(const MetafileReader& r);
    void DrawImage(uint16_t type, uint16_t flags, const MetafileReader& r);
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
    // The path as the playback's current path; false when there is none.
    bool Trace(const Path& path);
    // Combines the clip with the path as the record's flags say.
    void Clip(const Path& path, uint16_t flags);

    MetafilePlayback& m_pb;
    double m_dpiX, m_dpiY;
    bool m_only = false;
    bool m_seenHeader = false;
    std::array<Slot, 64> m_slots;
    Matrix m_world{1, 0, 0, 1, 0, 0};
    double m_pageScale = 1, m_unitX = 1, m_unitY = 1; // device pixels of a page unit
    struct Saved {
        uint32_t id;     // the record's state number
        Matrix world;
        size_t depth;    // the playback's saved states before this one
    };
    std::vector<Saved> m_saved;
    struct Gathering {
        int slot = -1;
        uint32_t total = 0;
        std::string bytes;
    } m_gathering;
};

} // namespace OrvelGDI
