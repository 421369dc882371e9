#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>

#include "desktop/handles.h"
#include "runtime/Device.h"

namespace tolvaro {

// Sends forms without ever waiting for the network.
class Http {
public:
    Http() = default;
    ~Http();

    // Accepted means that a verified server answered with a status below 400.
    void post(const FormPost& form, std::function<void(bool accepted)> answer);

    // Moves the requests on, and answers those that have ended.
    void poll();

private:
    struct Request {
        Handle<CURL, curl_easy_cleanup> transfer;
        std::function<void(bool)> answer;
    };

    Handle<CURLM, curl_multi_cleanup> transfers_;  // made by the first request
    std::map<CURL*, Request> requests_;
};

}  // namespace tolvaro
