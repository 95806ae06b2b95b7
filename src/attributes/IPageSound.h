#pragma once
// A page's background sound as its web properties hold it: a sound file and
// where the site publishes it. The record lives above this layer (with the
// site's files); the properties only copy, compare and store it, and make a
// fresh one by its class name when a page they read has one.
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class CObject;

class IPageSound : public virtual IPropHandler {
public:
    static constexpr const char* kClassName = "ResourceOutputPair";

    virtual std::unique_ptr<IPageSound> ClonePageSound() const = 0;
    // The same sound file published to the same place.
    virtual bool IsSamePageSound(const IPageSound& other) const = 0;
    // A record without a sound file means no sound.
    virtual bool HasSoundFile() const = 0;
    // A sound file an older record named by reference: it becomes the sound,
    // published where the file itself said. False when it is no file of the site.
    virtual bool TakeSoundFile(const Kernel::CPtr<OrvelGDI::DocResource>& file) = 0;
    // The record as the archive stores it.
    virtual CObject* AsArchiveObject() = 0;
};
