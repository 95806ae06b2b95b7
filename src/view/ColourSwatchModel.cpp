#include "view/ColourSwatchModel.h"

#include "platform/kernel/HSL.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t HueLightness(double hueFraction, double lightness)
{
    double r = 0, g = 0, b = 0;
    Kernel::HSLToRGB(Kernel::HSL{hueFraction, 1.0, lightness}, r, g, b);
    auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

} // namespace

int ColourSwatchModel::SwatchSize(int clientHeight)
{
    return std::min((clientHeight - 2) / 3, 12);
}

CRect ColourSwatchModel::SpectrumRect(int clientWidth, int clientHeight)
{
    return CRect(12, 0, clientWidth - 1, clientHeight - 1);
}

CRect ColourSwatchModel::SwatchFrame(int clientHeight)
{
    const int s = SwatchSize(clientHeight);
    return CRect(0, 0, 13, s == 12 ? 3 * s + 3 : clientHeight);
}

uint32_t ColourSwatchModel::SpectrumColour(const CRect& spectrum, int x, int y)
{
    const double hue = spectrum.Width() > 0 ? double(x - spectrum.left) / spectrum.Width() : 0;
    const double lightness = spectrum.Height() > 0 ? 1.0 - double(y - spectrum.top) / spectrum.Height() : 1;
    return HueLightness(hue, lightness);
}

void ColourSwatchModel::SetClientSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

void ColourSwatchModel::OnLButtonDown(CPoint point)
{
    if (m_host.capture)
        m_host.capture(true);
    if (m_pressed)
        return;
    m_pressed = true;
    TrackPoint(point);
}

void ColourSwatchModel::OnMouseMove(CPoint point)
{
    if (m_pressed)
        TrackPoint(point);
}

void ColourSwatchModel::OnLButtonUp(CPoint point)
{
    if (m_host.capture)
        m_host.capture(false);
    m_pressed = false;
    TrackPoint(point);
    if (m_host.timer)
        m_host.timer(false);
    SendPending();
}

void ColourSwatchModel::OnTimer(int id)
{
    if (id != kTimer)
        return;
    if (m_host.timer)
        m_host.timer(false);
    SendPending();
}

void ColourSwatchModel::TrackPoint(CPoint point)
{
    if (!m_pressed)
        return;
    const int s = SwatchSize(m_height);
    if (point.x > 12) {
        const CRect spectrum = SpectrumRect(m_width, m_height);
        const int w = std::max(spectrum.Width(), 1), h = std::max(spectrum.Height(), 1);
        const int px = std::clamp(point.x - spectrum.left, 0, w - 1);
        const int py = std::clamp(point.y - spectrum.top, 0, h - 1);
        const double lightness = h > 1 ? 1.0 - double(py) / (h - 1) : 1.0;
        Pick(kMsgColour, ToWindowRGB(HueLightness(double(px) / w, lightness)));
        return;
    }
    if (point.y >= 1 && point.y <= s)
        Pick(kMsgNoColour, 0);
    else if (point.y < 2 * s + 2)
        Pick(kMsgColour, ToWindowRGB(0xFFFFFF));
    else if (point.y < 3 * s + 3)
        Pick(kMsgColour, ToWindowRGB(0x000000));
}

void ColourSwatchModel::Pick(int number, uint32_t wParam)
{
    if (m_host.send)
        m_host.send(Message{kMsgReplaced, m_pending.wParam, m_pending.lParam});
    m_pending = Message{number, wParam, 0};
    if (m_host.timer)
        m_host.timer(true);
}

void ColourSwatchModel::SendPending()
{
    if (m_host.send && m_pending.number != 0)
        m_host.send(m_pending);
}
