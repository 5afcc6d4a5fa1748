// What speaking a language adds to the game's start beside English, which
// loads nothing: the game's catalogue read from the program, Qt's own from
// the system where Debian has one, and both installed. The window's texts
// are then looked up in them as it is made, which English does too.
//
//     language_bench [--benchmark_filter=...]

#include "game_language.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void loadLanguage(benchmark::State& state, const QString& language)
{
    for (auto _ : state) {
        const tumblekast::GameLanguage speaking({ language });
        benchmark::DoNotOptimize(speaking.name());
    }
}

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList languages = QStringList { QStringLiteral("en") } + QStringLiteral(TUMBLEKAST_LANGUAGES).split(u'|');
    for (const QString& language : languages) {
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("BM_LoadLanguage/") + language),
            [language](benchmark::State& state) { loadLanguage(state, language); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
