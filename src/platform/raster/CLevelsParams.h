#pragma once
// Levels: for each of five channels (0 all colours, 1 red, 2 green, 3 blue,
// 4 alpha) an input black and white point and three outputs: gamma, output
// black and output white. A colour channel passes its own levels, then those
// of channel 0.

#include <array>
#include <cstdint>

#include "platform/raster/CFilterParams.h"

class CLevelsParams : public CFilterParams {
    VT_DECLARE_SERIAL(CLevelsParams)

public:
    static constexpr int kChannels = 5;
    CLevelsParams();

    void SetInput1(int channel, int level);
    void SetInput2(int channel, int level);
    int GetInput1(int channel) const;
    int GetInput2(int channel) const;
    // Output i: 0 gamma (0.1..10), 1 output black, 2 output white (0..255).
    void SetOutput(int channel, int i, float value);
    float GetOutput(int channel, int i) const;

    int GetType() const override { return kLevels; }
    std::unique_ptr<CFilterParams> Clone() const override { return std::make_unique<CLevelsParams>(*this); }
    bool IsIdentity() const override;
    bool Apply(Kernel::CBaseBitmap& bitmap) const override;
    void Serialize(CArchive& ar) override;

    // The value a level of a channel becomes under that channel's own settings.
    uint8_t Map(int channel, uint8_t level) const;

private:
    struct Channel {
        int32_t input1 = 0;
        int32_t input2 = 255;
        float output[3] = {1.0f, 0.0f, 255.0f};
    };
    std::array<Channel, kChannels> m_channels;
};
