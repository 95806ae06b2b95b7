#pragma once
// A draw-mode record: what a drawing is for (the mode number 0-7) with the
// settings that follow from it, and flags that drawing code sets while a
// part of the drawing runs. Pushed on a render context, it answers the
// context's draw mode until its pop; the context keeps a reference, so the
// pusher reads back whatever the drawing left in it.

#include <cstdint>

namespace OrvelGDI {

// Which layers a drawing shows.
enum class LayerRule : uint8_t { Visible, Printable, Always, Never };

class CDrawMode {
public:
    // Mode numbers as the drawing code tests them. Modes 3, 4 and 5 are
    // further print and picture outputs that differ only in their layer rule.
    enum Mode : int {
        kScreen = 0,       // the view
        kPrint = 1,        // a printer
        kBitmap = 2,       // an off-screen picture: previews, thumbnails, alpha outlines
        kPrintOutput = 3,  // printed output other than a printer (shows printable layers)
        kPlateOutput = 4,  // printed output, one plate (shows printable layers)
        kPictureOutput = 5, // a picture written out as it shows (shows visible layers)
        kExport = 6,       // the published output: every layer
        kScreenBuffer = 7, // the view's back buffer
        kModeCount = 8,
    };
    // Flags a drawing sets on the current record while part of it runs.
    enum Flag : uint32_t {
        kPlayingPicture = 0x1, // the content comes from a played picture (metafile)
    };

    // Mode numbers outside 0-7 are taken as the screen.
    explicit CDrawMode(int mode = kScreen);
    virtual ~CDrawMode() = default;

    int GetMode() const { return m_mode; }
    // Screen modes draw hints and selection marks; the others do not.
    bool IsScreen() const { return m_mode == kScreen || m_mode == kScreenBuffer; }
    LayerRule GetLayerRule() const;
    // Whether a layer with these flags draws under this mode.
    bool ShowsLayer(bool visible, bool printable) const;

    uint32_t GetFlags() const { return m_flags; }
    bool HasFlag(uint32_t flag) const { return (m_flags & flag) == flag; }
    void SetFlag(uint32_t flag) { m_flags |= flag; }
    void ClearFlag(uint32_t flag) { m_flags &= ~flag; }

private:
    int m_mode;
    uint32_t m_flags = 0;
};

} // namespace OrvelGDI
