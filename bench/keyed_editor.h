// The whole editor run in-process for a benchmark, fed one key at each wait for input.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "app/application.h"
#include "app/program_main.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace bench {

inline constexpr std::uint8_t kLeftShift = pc::BiosDataArea::kLeftShift;

// What the keyboard holds at one idle pass: the shift flags, and a key if any.
struct Step {
    std::uint8_t shiftFlags = 0;
    std::optional<std::uint16_t> key;
};

// Plays the set-up steps, then hands the program the key `nextKey` gives each time it asks for
// input: the time between two idle passes is one key's whole way through the program. When the
// benchmark has run enough, `atEnd` looks at the program before it is stopped.
class KeyedFrontEnd : public pc::FrontEnd {
  public:
    KeyedFrontEnd(benchmark::State& state, std::deque<Step> setup,
                  std::function<std::uint16_t()> nextKey, std::function<void()> atEnd)
        : state_(state),
          setup_(std::move(setup)),
          nextKey_(std::move(nextKey)),
          atEnd_(std::move(atEnd)) {}

    void Idle(pc::Machine& machine) override {
        if (!setup_.empty()) {
            const Step step = setup_.front();
            setup_.pop_front();
            machine.Keys().SetShiftFlags(step.shiftFlags);
            if (step.key) {
                machine.Keys().Push(*step.key);
            }
            return;
        }
        if (!state_.KeepRunning()) {
            atEnd_();
            throw pc::Halt{};
        }
        machine.Keys().Push(nextKey_());
    }

  private:
    benchmark::State& state_;
    std::deque<Step> setup_;
    std::function<std::uint16_t()> nextKey_;
    std::function<void()> atEnd_;
};

// Runs the whole program in-process on the adapter's font until the front-end stops it; `watch`
// points at the editor meanwhile.
inline void RunEditor(benchmark::State& state, pc::FrontEnd& frontEnd,
                      korvelin::EditorWatch& watch) {
    pc::Machine machine;
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream output;
    dos::Dos dos(std::filesystem::temp_directory_path(), {}, output);
    try {
        korvelin::WatchedProgramMain(machine, dos, watch);
        state.SkipWithError("the program ended before the benchmark did");
    } catch (const pc::Halt&) {
    }
    machine.AttachFrontEnd(nullptr);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace bench
