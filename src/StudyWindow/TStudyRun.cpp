// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyRun.h"

#include <QMetaObject>

namespace StudyWindow {

TStudyRun::TStudyRun(TStudyRunner runner, TStudySettings settings, QObject *parent)
    : QObject(parent), runner(std::move(runner)), settings(std::move(settings))
{
}

TStudyRun::~TStudyRun()
{
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
}

void TStudyRun::Start()
{
    thread = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void TStudyRun::Cancel()
{
    thread.request_stop();
}

Studies::TStudyFile TStudyRun::TakeResult()
{
    Studies::TStudyFile taken = std::move(*result);
    result.reset();
    return taken;
}

void TStudyRun::ReportProgress(std::size_t done, std::size_t total)
{
    latestDone = done;
    latestTotal = total;
    if (progressPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        progressPosted = false;
        emit Progress(latestDone.load(), latestTotal.load());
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
            if (thread.joinable())
                thread.join();
            report();
        }, Qt::QueuedConnection);
    };
    try {
        Studies::TStudyFile done = runner(settings, control);
        finish([this, done = std::make_shared<Studies::TStudyFile>(std::move(done))] {
            result = std::move(*done);
            emit Finished();
        });
    } catch (const Studies::TStudyCancelled &) {
        finish([this] { emit Cancelled(); });
    } catch (const std::exception &error) {
        finish([this, message = QString::fromUtf8(error.what())] { emit Failed(message); });
    }
}

} // namespace StudyWindow
