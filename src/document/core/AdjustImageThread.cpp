#include "document/core/AdjustImageThread.h"

#include "platform/raster/CFilterParams.h"

AdjustImageThread::AdjustImageThread(int jobId, const Kernel::CBaseBitmap& source, const CFilterParams& params,
                                     Finished finished)
    : m_jobId(jobId), m_source(source), m_params(params.Clone()), m_finished(std::move(finished))
{
}

AdjustImageThread::~AdjustImageThread()
{
    StopAndWait();
}

void AdjustImageThread::Run()
{
    m_resultCode = -2;
    bool ok = false;
    if (!IsAborting() && m_params && !m_source.IsEmpty()) {
        m_adjusted = m_source;
        ok = m_params->Apply(m_adjusted);
    }
    m_resultCode = ok && !IsAborting() ? 0 : -1;
    m_progress = 100;
    if (m_reporting && m_finished)
        m_finished(m_jobId);
}

std::unique_ptr<Kernel::CBaseBitmap> AdjustImageThread::TakeResult()
{
    if (m_resultCode.load() != 0 || m_adjusted.IsEmpty())
        return nullptr;
    return std::make_unique<Kernel::CBaseBitmap>(std::move(m_adjusted));
}
