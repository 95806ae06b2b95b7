#pragma once
// Receives the document's update hints: small integers naming what changed,
// with the object concerned (or null). The views implement it.
class CObject;

class IHintHandler {
public:
    virtual ~IHintHandler() = default;
    virtual void OnUpdateHint(int hint, CObject* object) = 0;
    // A view is busy while it drags an object anchored in text (the mouse
    // captured): the document then composes no text in idle time.
    virtual bool IsIdle() const { return true; }
};
