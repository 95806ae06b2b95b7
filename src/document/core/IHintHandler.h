#pragma once
// Receives the document's update hints: small integers naming what changed,
// with the object concerned (or null). The views implement it.
class CObject;

class IHintHandler {
public:
    virtual ~IHintHandler() = default;
    virtual void OnUpdateHint(int hint, CObject* object) = 0;
};
