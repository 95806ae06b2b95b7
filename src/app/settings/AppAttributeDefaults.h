#pragma once
// The coded defaults of the application settings.

#include <cstdint>
#include <functional>

class OCAttributesMgr;

// Sets every application key the manager does not hold with the right type
// to its coded default; values of the right type stay.
void RegisterAppDefaults(OCAttributesMgr& mgr);

// The default pasteboard colour for a workspace colour (0x00BBGGRR): a grey
// near the middle becomes 0x888888, any other colour is used as it is.
uint32_t PasteboardDefaultColour(uint32_t workspace);

// The desktop's workspace colour comes from the GUI when it has set a provider.
void SetWorkspaceColourProvider(std::function<uint32_t()> provider);
uint32_t GetWorkspaceColour();
