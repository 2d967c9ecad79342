// Start-up to the first painted frame of the main window, against a bare Qt window, each the
// median of repeated runs of a fresh process. Also the peak memory of each.
#include <QCoreApplication>

#include "benchtable.h"
#include "proberun.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 11;
    const char *platform =
        qEnvironmentVariableIsSet("DISPLAY") && qgetenv("QT_QPA_PLATFORM") != "offscreen"
            ? "xcb"
            : "offscreen";

    std::vector<double> ours, bare;
    std::vector<long> oursMem, bareMem;
    RunProbe(dir + "/startup_probe"); // warm the file cache for both
    RunProbe(dir + "/bare_window");
    for (int i = 0; i < runs; ++i) {
        const ProbeRun a = RunProbe(dir + "/startup_probe");
        const ProbeRun b = RunProbe(dir + "/bare_window");
        ours.push_back(a.ms);
        bare.push_back(b.ms);
        oursMem.push_back(a.peakKiB);
        bareMem.push_back(b.peakKiB);
    }
    const double t = Median(ours), tb = Median(bare);
    const double m = Median(oursMem) / 1024.0, mb = Median(bareMem) / 1024.0;
    const std::string where = std::string(" (") + platform + ")";
    PrintRow("start-up to first frame" + where, FormatNumber("%.1f ms", t),
             FormatNumber("%.1f ms (bare window)", tb), FormatNumber("%.2f x", t / tb), "<= 1.5 x",
             t <= 1.5 * tb);
    PrintRow("peak memory at first frame" + where, FormatNumber("%.1f MB", m),
             FormatNumber("%.1f MB (bare window)", mb), FormatNumber("%+.1f MB", m - mb),
             "<= +30 MB", m <= mb + 30);
    return 0;
}
