#include "bench/support/Measure.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace kalvo::bench {

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    const auto rank = size_t(std::ceil(double(samples.size()) * percent / 100));
    return samples.at(std::max<size_t>(rank, 1) - 1);
}

double cpuPercentOver(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const std::clock_t before = std::clock();
    const double wallMs = millisecondsOf([&] { loop.exec(); });
    return double(std::clock() - before) / CLOCKS_PER_SEC * 1000 / wallMs * 100;
}

double residentMegabytes(qint64 processId) {
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QFile::ReadOnly))
        return 0;
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

}  // namespace kalvo::bench
