// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyRun.h"

#include <QMetaObject>

namespace StudyWindow {

// Runs one study on a worker thread and reports back through queued calls, so the signals are
// emitted on the thread this object lives in. Work ends in one of Finished, Cancelled or Failed;
// after Finished the owner collects the study with TakeResult.
TStudyRun::TStudyRun(TStudyRunner runner, TStudySettings settings, QObject *parent)
    : QObject(parent), m_runner(std::move(runner)), m_settings(std::move(settings))
{
}

TStudyRun::~TStudyRun()
{
    // Not joinable when the run never started or its end was already delivered. Otherwise this
    // waits until the runner returns.
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
}

void TStudyRun::Start()
{
    m_thread = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void TStudyRun::Cancel()
{
    // Only asks; the run goes on until the runner heeds the stop token.
    m_thread.request_stop();
}

Studies::TStudyFile TStudyRun::TakeResult()
{
    // Needs a stored result, so call it once, after Finished.
    Studies::TStudyFile taken = std::move(*m_result);
    m_result.reset();
    return taken;
}

void TStudyRun::ReportProgress(std::size_t done, std::size_t total)
{
    m_latestDone = done;
    m_latestTotal = total;
    // One call is pending at a time: reports of 1, 2 and 3 of 10 before the event loop turns give
    // a single Progress(3, 10).
    if (m_progressPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the counts are read, so a report arriving in between posts a new call and
        // is not lost.
        m_progressPosted = false;
        emit Progress(m_latestDone.load(), m_latestTotal.load());
    }, Qt::QueuedConnection);
}

void TStudyRun::Work(std::stop_token stop)
{
    Studies::TStudyControl control;
    control.stop = stop;
    control.progress = [this](std::size_t done, std::size_t total) { ReportProgress(done, total); };
    // The end is handed over as a queued call: this object may be destroyed
    // meanwhile, and Qt then drops the call with it.
    const auto finish = [this](auto &&report) {
        QMetaObject::invokeMethod(this, [this, report] {
            // Joined before reporting, so receivers find the worker ended.
            if (m_thread.joinable())
                m_thread.join();
            report();
        }, Qt::QueuedConnection);
    };
    try {
        Studies::TStudyFile done = m_runner(m_settings, control);
        // Shared because the report is copied into the queued call; the study itself is not.
        finish([this, done = std::make_shared<Studies::TStudyFile>(std::move(done))] {
            m_result = std::move(*done);
            emit Finished();
        });
    } catch (const Studies::TStudyCancelled &) {
        finish([this] { emit Cancelled(); });
    } catch (const std::exception &error) {
        finish([this, message = QString::fromUtf8(error.what())] { emit Failed(message); });
    }
}

} // namespace StudyWindow
