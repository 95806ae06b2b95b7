#include "cmdtargets/ICommandPrompt.h"

namespace {

class CancellingPrompt : public ICommandPrompt {
public:
    bool ChoosePictures(bool, PictureChoice&) override { return false; }
    bool ChooseTextFile(std::filesystem::path&) override { return false; }
    bool ChooseColour(uint32_t&) override { return false; }
};

ICommandPrompt* g_prompt = nullptr;

} // namespace

void SetCommandPrompt(ICommandPrompt* prompt)
{
    g_prompt = prompt;
}

ICommandPrompt& CommandPrompt()
{
    static CancellingPrompt cancelling;
    return g_prompt ? *g_prompt : cancelling;
}
