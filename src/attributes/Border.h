#pragma once
// A decorative frame drawn round an object's rectangle from two pictures: a
// side piece repeated along each edge and a corner piece at each corner. A
// border is chosen by design name; a design names its picture files (in the
// border images folder) and how its pieces are laid out.

#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class O2DLtBase;
namespace OrvelGDI {
class BitmapResource;
class CRenderContext;
} // namespace OrvelGDI

class Border : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Border)

public:
    // Style bits. The corner design gives the first two, the side design the rest.
    enum Style : uint32_t {
        kCornerMirrored = 0x01,  // corner pieces mirrored to fit each corner
        kCornerRotated = 0x02,   // corner pieces rotated to each corner
        kSideOffset = 0x04,      // side pieces offset by the width at the ends
        kSideRotated = 0x08,     // ... and each turned by its edge's angle
        kSideEvenSpacing = 0x10, // side pieces spaced evenly, else overlapped
        kNoLeft = 0x20,
        kNoTop = 0x40,
        kNoRight = 0x80,
        kNoBottom = 0x100,
        kNoEdgeMask = 0x1E0,
    };
    // Where the width lies against the rectangle.
    enum Alignment : int32_t { kOutside, kHalfOutside, kInside };

    static constexpr int32_t kDefaultWidth = 18000;
    static constexpr int kSchema = 1;

    Border();
    // Both designs set to `design` (and their pictures loaded when the design is known).
    Border(const std::wstring& design, int32_t width);
    Border(const Border& other);
    Border& operator=(const Border& other)
    {
        Assign(other);
        return *this;
    }
    ~Border() override;
    std::unique_ptr<Border> Clone() const;

    // Copies every field; the pictures are copied (a missing one stays missing).
    virtual void Assign(const Border& other);
    // Every field but the pictures.
    virtual bool IsEqual(const Border& other) const;

    int32_t GetWidth() const { return m_width; }
    void SetWidth(int32_t width) { m_width = width; }
    uint32_t GetStyle() const { return m_style; }
    void SetStyle(uint32_t style) { m_style = style; }
    int32_t GetDesignWidth() const { return m_designWidth; }
    void SetDesignWidth(int32_t percent) { m_designWidth = percent; }
    const std::wstring& GetCornerName() const { return m_cornerName; }
    const std::wstring& GetSideName() const { return m_sideName; }
    bool IsScalable() const { return m_scalable; }
    void SetScalable(bool on) { m_scalable = on; }
    bool IsDrawnBeforeFill() const { return m_drawnBeforeFill; }
    void SetDrawnBeforeFill(bool on) { m_drawnBeforeFill = on; }
    int32_t GetAlignment() const { return m_alignment; }
    void SetAlignment(int32_t alignment) { m_alignment = alignment; }
    const OrvelGDI::BitmapResource* GetCornerPicture() const { return m_cornerPicture.get(); }
    const OrvelGDI::BitmapResource* GetSidePicture() const { return m_sidePicture.get(); }
    // The border takes its own copy.
    void SetCornerPicture(const OrvelGDI::BitmapResource* picture);
    void SetSidePicture(const OrvelGDI::BitmapResource* picture);

    // Look the design up and load its picture; false when the design is not
    // defined (the picture is then missing). The name is kept either way.
    bool SetCornerDesign(const std::wstring& name);
    bool SetSideDesign(const std::wstring& name);
    // The side picture, else the corner picture, exists and has content.
    bool HasPictures() const;

    // A scalable border's width follows the larger scale factor of the transform.
    void Transform(const O2DLtBase& transform);
    // Grows (or with grow false shrinks) the rectangle by the border's extent
    // outside it, on the edges that have a border.
    void InflateRect(CRect& rect, bool grow) const;
    // How far the border reaches outside the rectangle.
    int32_t GetOutsideExtent() const;

    // One piece of the drawing: the picture (corner or side) played into the
    // square (0, 0)-(w, w) under the transform x' = a x + c y + e, y' = b x + d y + f.
    struct Piece {
        bool corner = false;
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
        int32_t size = 0;
    };
    // The pieces Draw plays for a rectangle (the object's rectangle with the
    // border, as InflateRect gives it), in drawing order: sides, then corners.
    // Only pieces whose picture has content are listed.
    std::vector<Piece> LayoutPieces(const CRect& rect) const;
    // The same, as if both pictures had content.
    std::vector<Piece> LayoutAllPieces(const CRect& rect) const;
    // Draws the border; nothing when the width is 0.
    void Draw(OrvelGDI::CRenderContext& rc, const CRect& rect) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "Border"; }

    // Where designs are defined and their pictures found. Designs are values
    // under the settings section "Borders": "<corner file>,<side file>,
    // <design width>,<style bits>". The folder is the settings value
    // "Directories"/"BorderImagesDir", read once.
    static std::filesystem::path GetBorderImagesDir();
    // Tests and the settings dialog point the lookup elsewhere.
    static void SetBorderImagesDir(const std::filesystem::path& folder);

private:
    struct Design {
        std::wstring cornerFile;
        std::wstring sideFile;
        int32_t designWidth = 100;
        uint32_t style = 0;
    };
    static bool LookUpDesign(const std::wstring& name, Design& design);
    static Kernel::CPtr<OrvelGDI::BitmapResource> LoadPicture(const std::wstring& file);
    std::vector<Piece> Layout(const CRect& rect, bool sides, bool corners) const;

    int32_t m_width = kDefaultWidth;
    uint32_t m_style = 0;
    int32_t m_designWidth = 100;
    std::wstring m_cornerName;
    std::wstring m_sideName;
    bool m_scalable = false;
    bool m_drawnBeforeFill = false;
    int32_t m_alignment = kOutside;
    Kernel::CPtr<OrvelGDI::BitmapResource> m_cornerPicture;
    Kernel::CPtr<OrvelGDI::BitmapResource> m_sidePicture;
};
