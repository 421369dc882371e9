#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace tolvaro {

// Writes one plain line a call: log("rndmTrk = {}.mp3", track).
class Log {
public:
    explicit Log(std::function<void(const std::string&)> sink) : sink_(std::move(sink)) {}

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        sink_(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    std::function<void(const std::string&)> sink_;
};

}  // namespace tolvaro
