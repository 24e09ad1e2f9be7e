// The calls a recording view or desktop received, in order, as
// "Name(argument)" or "Name(component, argument)"; one log may serve both,
// so that a test sees the order across them. A call can be made to fail.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace talvane {

struct TCallLog {
    std::vector<std::string> Calls;
    // A call that fails with std::runtime_error(FailureMessage) once logged.
    std::string FailOn, FailureMessage = "the view failed";

    void Record(std::string call) {
        Calls.push_back(std::move(call));
        if (!FailOn.empty() && Calls.back() == FailOn) throw std::runtime_error(FailureMessage);
    }

    // The position of a logged call, or -1.
    int Position(const std::string& call) const {
        for (std::size_t i = 0; i < Calls.size(); ++i)
            if (Calls[i] == call) return static_cast<int>(i);
        return -1;
    }
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& logged : Calls)
            count += logged == call;
        return count;
    }
};

} // namespace talvane
