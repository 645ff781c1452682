// The soak's front-end: delivers a script's keys one per idle or poll, as korvelin-drive does,
// and checks the program each time it idles.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"

namespace soak {

// The program idles when it has worked through the last key and looks for the next, so that is
// where the checks run. The first failed check, or the script used up, stops the program by
// throwing pc::Halt.
class CheckingFrontEnd : public pc::FrontEnd {
  public:
    using Check = std::function<std::string(pc::Machine&)>;

    CheckingFrontEnd(std::vector<headless::ScriptStep> steps, Check check)
        : steps_(std::move(steps)), check_(std::move(check)) {}

    void Idle(pc::Machine& machine) override;
    // A long task (a scan of a large file) takes the next key between its steps, as the user's
    // keys reach it; the checks wait for the program to idle again, since mid-task is no state
    // they hold for.
    void Poll(pc::Machine& machine) override;

    std::size_t Delivered() const { return next_; }
    // What the failed check said, with the number of keys delivered before it; empty while every
    // check held.
    const std::string& Failure() const { return failure_; }

  private:
    // The next key, with a fresh time for the program to work through it; the end of the script
    // stops the program.
    void DeliverNextStep(pc::Machine& machine);

    std::vector<headless::ScriptStep> steps_;
    Check check_;
    std::size_t next_ = 0;
    std::string failure_;
};

}  // namespace soak
