#include "platform/raster/CLevelsParams.h"

#include <algorithm>
#include <cmath>

#include "platform/classlib/CArchive.h"
#include "platform/raster/ChannelTables.h"

VT_IMPLEMENT_SERIAL(CLevelsParams, CFilterParams, VERSIONABLE_SCHEMA | 1)

namespace {
bool Valid(int channel) { return channel >= 0 && channel < CLevelsParams::kChannels; }
} // namespace

CLevelsParams::CLevelsParams() = default;

void CLevelsParams::SetInput1(int channel, int level)
{
    if (Valid(channel))
        m_channels[size_t(channel)].input1 = std::clamp(level, 0, 255);
}

void CLevelsParams::SetInput2(int channel, int level)
{
    if (Valid(channel))
        m_channels[size_t(channel)].input2 = std::clamp(level, 0, 255);
}

int CLevelsParams::GetInput1(int channel) const { return Valid(channel) ? m_channels[size_t(channel)].input1 : 0; }
int CLevelsParams::GetInput2(int channel) const { return Valid(channel) ? m_channels[size_t(channel)].input2 : 255; }

void CLevelsParams::SetOutput(int channel, int i, float value)
{
    if (!Valid(channel) || i < 0 || i > 2 || !std::isfinite(value))
        return;
    m_channels[size_t(channel)].output[i] = i == 0 ? std::clamp(value, 0.1f, 10.0f) : std::clamp(value, 0.0f, 255.0f);
}

float CLevelsParams::GetOutput(int channel, int i) const
{
    return Valid(channel) && i >= 0 && i <= 2 ? m_channels[size_t(channel)].output[i] : 0.0f;
}

uint8_t CLevelsParams::Map(int channel, uint8_t level) const
{
    const Channel& c = m_channels[size_t(channel)];
    // Equal input points make a hard step at that level.
    double t = c.input2 == c.input1 ? (level >= c.input1 ? 1.0 : 0.0)
                                    : std::clamp((level - c.input1) / double(c.input2 - c.input1), 0.0, 1.0);
    t = std::pow(t, 1.0 / c.output[0]);
    return uint8_t(std::clamp(std::lround(c.output[1] + t * (c.output[2] - c.output[1])), 0L, 255L));
}

bool CLevelsParams::IsIdentity() const
{
    for (int ch = 0; ch < kChannels; ++ch)
        for (int v = 0; v < 256; ++v)
            if (Map(ch, uint8_t(v)) != v)
                return false;
    return true;
}

bool CLevelsParams::Apply(Kernel::CBaseBitmap& bitmap) const
{
    RasterTables::Table tables[kChannels];
    for (int ch = 0; ch < kChannels; ++ch)
        for (int v = 0; v < 256; ++v)
            tables[ch][size_t(v)] = ch >= 1 && ch <= 3 ? Map(0, Map(ch, uint8_t(v))) : Map(ch, uint8_t(v));
    return RasterTables::ForEachPixel(bitmap, [&](uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) {
        r = tables[1][r];
        g = tables[2][g];
        b = tables[3][b];
        a = tables[4][a];
    });
}

void CLevelsParams::Serialize(CArchive& ar)
{
    for (Channel& c : m_channels) {
        if (ar.IsStoring()) {
            ar << c.input1 << c.input2 << c.output[0] << c.output[1] << c.output[2];
        } else {
            int32_t in1 = 0, in2 = 255;
            float out[3];
            ar >> in1 >> in2 >> out[0] >> out[1] >> out[2];
            const int ch = int(&c - m_channels.data());
            SetInput1(ch, in1);
            SetInput2(ch, in2);
            for (int i = 0; i < 3; ++i)
                SetOutput(ch, i, out[i]);
        }
    }
}
