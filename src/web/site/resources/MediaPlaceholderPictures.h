#pragma once
// The pictures that stand for sound, video and Flash objects on pages and in
// published sites. They are drawn by the program itself on first use, kept
// for the whole run and shared; each is a small PNG.
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/kernel/CRefCount.h"

// The display type is the media object's own setting: 0 to 2 one of three
// pictures, 4 and 5 the inline player, 6 the web-address picture; 3 (none)
// and any other value give null.
Kernel::CPtr<OrvelGDI::BitmapResource> GetVideoPlaceholderPicture(int displayType);
Kernel::CPtr<OrvelGDI::BitmapResource> GetSoundPlaceholderPicture(int displayType);
Kernel::CPtr<OrvelGDI::BitmapResource> GetFlashPlaceholderPicture();
