#pragma once
// Scoped pushes: the pop happens when the session ends, whatever way the
// drawing code leaves its block.

#include "platform/graphics/CRenderContextStack.h"

namespace OrvelGDI {

class CPenSession {
public:
    CPenSession(CRenderContextStack& rc, const CGDIPen& pen) : m_rc(rc) { m_rc.PushPen(pen); }
    ~CPenSession() { m_rc.PopPen(); }
    CPenSession(const CPenSession&) = delete;
    CPenSession& operator=(const CPenSession&) = delete;

private:
    CRenderContextStack& m_rc;
};

class CBrushSession {
public:
    CBrushSession(CRenderContextStack& rc, const CGDIBrush& brush) : m_rc(rc) { m_rc.PushBrush(brush); }
    ~CBrushSession() { m_rc.PopBrush(); }
    CBrushSession(const CBrushSession&) = delete;
    CBrushSession& operator=(const CBrushSession&) = delete;

private:
    CRenderContextStack& m_rc;
};

class CTransformSession {
public:
    CTransformSession(CRenderContextStack& rc, const O2DLtBase& t) : m_rc(rc) { m_rc.PushWorldTransform(t); }
    ~CTransformSession() { m_rc.PopWorldTransform(); }
    CTransformSession(const CTransformSession&) = delete;
    CTransformSession& operator=(const CTransformSession&) = delete;

private:
    CRenderContextStack& m_rc;
};

class CSurfacePenSession {
public:
    CSurfacePenSession(CRenderContextStack& rc, const CSurfacePen& pen) : m_rc(rc) { m_rc.PushSurfacePen(pen); }
    ~CSurfacePenSession() { m_rc.PopSurfacePen(); }
    CSurfacePenSession(const CSurfacePenSession&) = delete;
    CSurfacePenSession& operator=(const CSurfacePenSession&) = delete;

private:
    CRenderContextStack& m_rc;
};

class CSurfaceBrushSession {
public:
    CSurfaceBrushSession(CRenderContextStack& rc, const CSurfaceBrush& brush) : m_rc(rc)
    {
        m_rc.PushSurfaceBrush(brush);
    }
    ~CSurfaceBrushSession() { m_rc.PopSurfaceBrush(); }
    CSurfaceBrushSession(const CSurfaceBrushSession&) = delete;
    CSurfaceBrushSession& operator=(const CSurfaceBrushSession&) = delete;

private:
    CRenderContextStack& m_rc;
};

} // namespace OrvelGDI
