// The headless front-end: feeds a key script to the program, one delivery each time it idles.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/pc/machine.h"

namespace headless {

// The program idles when it looks for input and finds none; only then does the next step
// arrive, so the program sees every change of the shift keys and works through every key before
// the next, as it would at human speed. With the script used up, the next idle stops the program
// by throwing pc::Halt.
class ScriptFrontEnd : public pc::FrontEnd {
  public:
    explicit ScriptFrontEnd(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    void Idle(pc::Machine& machine) override;
    void Poll(pc::Machine& machine) override;
    bool AdapterOutlivesProgram() const override { return true; }

    // The adapter as it was when the halt was thrown, before unwinding the program let its views
    // hide themselves; nothing until then.
    const pc::VgaAdapter* AdapterAtHalt() const { return adapterAtHalt_.get(); }

  private:
    bool Exhausted() const { return next_ == steps_.size(); }
    static void Deliver(const MouseStep& step, pc::MouseDriver& mouse);
    void DeliverNextStep(pc::Machine& machine);

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::unique_ptr<pc::VgaAdapter> adapterAtHalt_;
};

}  // namespace headless
