// Game data: loading the three shipped tables into the roster service, and parsing the teams
// table's text alone.
#include <benchmark/benchmark.h>

#include "data/DataTemplates.h"
#include "data/PF_BackendData.h"
#include "data/PF_CSVReader.h"
#include "data/PF_Constants.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace {

// Sets the resource root and registers the data templates before it fetches the shared roster,
// which then reloads its tables on each pass. The second benchmark needs no runtime: it reads the
// text once, so its loop times the CSV reader alone. Each reports a count, teams or rows, beside
// its time.
void BM_LoadThreeTables(benchmark::State& state) {
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  platform::Runtime runtime;
  DataTemplates::Register(runtime);
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  for (auto _ : state) {
    roster->ReadTeamsDataFileAndLoadTeams();
    roster->ReadAndLoadGameConfigurations();
    roster->ReadPithcesDataFileAndLoadPitches();
    benchmark::DoNotOptimize(roster->allTeams.size());
  }
  state.counters["teams"] = static_cast<double>(roster->allTeams.size());
}

void BM_ParseTeamsTableText(benchmark::State& state) {
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  const std::string text = platform::Resources::LoadText(PF_Constants::TEAMS_DATA_FILE_PATH).value_or("");
  std::size_t rows = 0;
  for (auto _ : state) {
    auto parsed = PF_CSVReader::ReadText(text);
    rows = parsed.size();
    benchmark::DoNotOptimize(parsed);
  }
  // The text's size times the passes gives throughput in bytes; the row count is the last pass's,
  // the same text being parsed each time.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_LoadThreeTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseTeamsTableText)->Unit(benchmark::kMicrosecond);

}  // namespace
