#include "platform/graphics/CDrawMode.h"

namespace OrvelGDI {

CDrawMode::CDrawMode(int mode) : m_mode(mode >= 0 && mode < kModeCount ? mode : kScreen) {}

LayerRule CDrawMode::GetLayerRule() const
{
    switch (m_mode) {
    case kScreen:
    case kBitmap:
    case kPictureOutput:
        return LayerRule::Visible;
    case kPrint:
    case kPrintOutput:
    case kPlateOutput:
        return LayerRule::Printable;
    case kExport:
        return LayerRule::Always;
    default: // the back buffer draws the layers itself, one by one
        return LayerRule::Never;
    }
}

bool CDrawMode::ShowsLayer(bool visible, bool printable) const
{
    switch (GetLayerRule()) {
    case LayerRule::Visible:
        return visible;
    case LayerRule::Printable:
        return printable;
    case LayerRule::Always:
        return true;
    case LayerRule::Never:
        break;
    }
    return false;
}

} // namespace OrvelGDI
