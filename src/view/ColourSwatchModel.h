#pragma once
// The colour picker of the colour studio tab, without a window: three fixed
// swatches (no colour, white, black) beside a hue and lightness spectrum.
// Picks are reported to the owner through a pending message that a 100 ms
// timer sends, so that the owner previews while the mouse moves and applies
// when the button is released.
#include "platform/geometry/CRect.h"

#include <cstdint>
#include <functional>

class ColourSwatchModel {
public:
    // Messages to the owner.
    static constexpr int kMsgColour = 0x87D3;   // wParam: the colour as 0x00BBGGRR
    static constexpr int kMsgNoColour = 0x87D4; // nothing picked: no colour
    static constexpr int kMsgReplaced = 0x87D5; // the pending message's wParam and lParam, superseded
    static constexpr int kTimer = 1;
    static constexpr int kTimerPeriodMs = 100;

    struct Message {
        int number = 0;
        uint32_t wParam = 0;
        intptr_t lParam = 0;
    };
    // What the model asks of its window.
    struct Host {
        std::function<void(const Message&)> send;
        std::function<void(bool on)> timer;
        std::function<void(bool capture)> capture;
    };

    explicit ColourSwatchModel(Host host) : m_host(std::move(host)) {}

    // Layout for a client area.
    static int SwatchSize(int clientHeight);
    // The spectrum, set by each paint.
    static CRect SpectrumRect(int clientWidth, int clientHeight);
    // The frame round the swatch column.
    static CRect SwatchFrame(int clientHeight);
    // The spectrum's colour (0x00RRGGBB) at a point of its rectangle.
    static uint32_t SpectrumColour(const CRect& spectrum, int x, int y);
    // The colour in a window's value form, red in the low byte.
    static uint32_t ToWindowRGB(uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

    void SetClientSize(int width, int height);
    void OnLButtonDown(CPoint point);
    void OnMouseMove(CPoint point);
    void OnLButtonUp(CPoint point);
    void OnTimer(int id);
    bool IsPressed() const { return m_pressed; }
    const Message& GetPending() const { return m_pending; }

private:
    void TrackPoint(CPoint point);
    void Pick(int number, uint32_t wParam);
    void SendPending();

    Host m_host;
    Message m_pending;
    bool m_pressed = false;
    int m_width = 0;
    int m_height = 0;
};
