#pragma once

#include <string_view>
#include <vector>

#include "catalogue/Forwarder.h"
#include "catalogue/dispatch.h"

namespace tolvaro {

// A level's definition, written down call by call in place of being built.
class Transcript final : public Forwarder {
public:
    struct Call {
        std::string_view builder;
        Arguments arguments;
        bool invincibility;  // the two switches that pieces read, as they stood
        bool lightning;
    };

    explicit Transcript(int level) { callLvlBuilder(level, *this); }

    std::vector<Arguments> of(std::string_view builder) const {
        std::vector<Arguments> found;
        for (const Call& call : calls) {
            if (call.builder == builder) found.push_back(call.arguments);
        }
        return found;
    }

    std::vector<Call> calls;

private:
    void heard(std::string_view builder, const Arguments& arguments) override {
        calls.push_back({builder, arguments, pillType7, pillType11});
    }
};

}  // namespace tolvaro
