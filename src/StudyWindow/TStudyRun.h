// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "StudyKind.h"

namespace StudyWindow {

// Runs a study on a thread of its own, so that the event loop goes on, and
// hands its progress and its end over to the thread the object lives in.
// The study's own worker threads sit below this one.
using TStudyRunner = std::function<Studies::TStudyFile(const TStudySettings &, const Studies::TStudyControl &)>;

class TStudyRun : public QObject {
    Q_OBJECT
public:
    TStudyRun(TStudyRunner runner, TStudySettings settings, QObject *parent = nullptr);
    // Stops the study and waits for its threads: nothing of it outlives this.
    ~TStudyRun() override;

    void Start();
    void Cancel();
    // After Finished.
    Studies::TStudyFile TakeResult();

signals:
    void Progress(qulonglong done, qulonglong total);
    void Finished();
    void Cancelled();
    void Failed(const QString &message);

private:
    void Work(std::stop_token stop);
    void ReportProgress(std::size_t done, std::size_t total);

    TStudyRunner m_runner;
    TStudySettings m_settings;
    std::optional<Studies::TStudyFile> m_result;
    // A study may report a million points; one posted event at a time is
    // enough for a progress bar.
    std::atomic<std::size_t> m_latestDone{0}, m_latestTotal{0};
    std::atomic<bool> m_progressPosted{false};
    std::jthread m_thread;
};

} // namespace StudyWindow
