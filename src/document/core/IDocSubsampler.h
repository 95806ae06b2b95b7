#pragma once
// The document's worker that switches pictures to the sub-sampled level that
// suits the zoom, as the document sees it: made above this library through
// the factory start-up installs (KendrelDoc::SetSubsamplerFactory).
class CObject;

class IDocSubsampler {
public:
    virtual ~IDocSubsampler() = default;
    // A newer job for a picture replaces the one waiting.
    virtual void QueueSubsample(CObject* picture, int level) = 0;
    // With the document lock held: stops after the current job and drops
    // the queue.
    virtual void Cancel() = 0;
    virtual bool IsIdle() const = 0;
};
