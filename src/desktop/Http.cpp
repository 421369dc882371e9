/*
 * Posts forms through one curl multi handle: `post` prepares a transfer and files it under its
 * handle, and `poll`, called again and again, moves the transfers on and reports each result.
 */
#include "desktop/Http.h"

namespace tolvaro {
namespace {

constexpr long timeoutSeconds = 30;

std::size_t discard(char* /*data*/, std::size_t size, std::size_t count, void* /*context*/) {
    // Any other count would make curl abort the transfer as a failed write.
    return size * count;
}

}  // namespace

Http::~Http() {
    for (const auto& [transfer, request] : requests_) {
        // A transfer must leave the multi handle before it is cleaned up, which happens when the
        // members are destroyed.
        curl_multi_remove_handle(transfers_.get(), transfer);
    }
}

void Http::post(const FormPost& form, std::function<void(bool)> answer) {
    CURL* transfer = curl_easy_init();
    requests_[transfer] = {Handle<CURL, curl_easy_cleanup>(transfer), std::move(answer)};
    if (!transfers_) transfers_.reset(curl_multi_init());

    const Handle<char, curl_free> value(
        curl_easy_escape(transfer, form.value.data(), static_cast<int>(form.value.size())));
    const std::string body = form.field + '=' + value.get();
    curl_easy_setopt(transfer, CURLOPT_URL, form.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_DEFAULT_PROTOCOL, "https");
    // Curl takes a copy here, because `body` is gone when this returns.
    curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_multi_add_handle(transfers_.get(), transfer);
}

void Http::poll() {
    if (requests_.empty()) return;
    int remaining = 0;
    curl_multi_perform(transfers_.get(), &remaining);
    while (const CURLMsg* ended = curl_multi_info_read(transfers_.get(), &remaining)) {
        // The result is read first, as removing the transfer invalidates the message.
        const bool accepted = ended->data.result == CURLE_OK;
        // Out of the map before it is answered, so the answer may itself post another form.
        const auto request = requests_.extract(ended->easy_handle);
        curl_multi_remove_handle(transfers_.get(), request.key());
        request.mapped().answer(accepted);
    }
}

}  // namespace tolvaro
