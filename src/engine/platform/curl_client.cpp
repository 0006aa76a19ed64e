/*
 * Runs any number of HTTP requests side by side on one curl multi handle, without a thread of its
 * own: data moves when Poll is called. Start lists a Transfer, which joins the multi handle as it
 * is made. Poll removes each one that has ended and returns a function that delivers its response.
 * The completions thus run when the caller invokes those functions, after Poll has finished with
 * the list, and may start new requests.
 */
#include "engine/platform/curl_client.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orb {
namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

/// One request, on the client's list for as long as it exists.
class CurlClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Completion completion)
        : multi_(multi), easy_(curl_easy_init()), limit_(request.maxResponseBytes), completion_(std::move(completion)) {
        if (!easy_) throw std::runtime_error("Cannot start an HTTP request");
        Configure(request);
        if (request.method == HttpMethod::Post) AttachBody(request);
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        // The order matters: a handle has to leave the multi handle before it is cleaned up, and
        // it refers to the header list until then.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    CURL* Handle() const { return easy_; }

    // Moves the completion and the response into the returned function, which can therefore
    // outlive the transfer. To be called once, since it empties both.
    std::function<void()> Finish(CURLcode result) {
        return [completion = std::move(completion_), response = TakeResponse(result)] { completion(response); };
    }

private:
    void Configure(const HttpRequest& request) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // A secure request stays secure, wherever it is sent on to.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_.data());
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this pointer and the one to `error_`, so a transfer must not change its
        // address. The client holds it by unique_ptr for that reason.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    }

    void AttachBody(const HttpRequest& request) {
        headers_ = curl_slist_append(headers_, ("Content-Type: " + request.contentType).c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // Has to precede the copy, which takes as many bytes as this says. Without it curl would
        // stop at the first zero byte.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    /// Taking less than is offered ends the transfer with a write error.
    static size_t Receive(char* data, size_t, size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // With a limit of 1000 and 900 bytes held, a chunk of 200 is refused whole. TakeResponse
        // then reports the resulting write error as an answer that is too long.
        if (self.body_.size() + size > self.limit_) return 0;
        self.body_.append(data, size);
        return size;
    }

    HttpResponse TakeResponse(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "The answer exceeds " + std::to_string(limit_) + " bytes"};
        // Curl does not fill the buffer for every error, so its general text for the code stands
        // in.
        if (result != CURLE_OK) return {.error = error_[0] ? error_.data() : curl_easy_strerror(result)};
        // A status such as 404 also arrives here, because curl counts any complete answer as a
        // success.
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body_)};
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    size_t limit_;
    Completion completion_;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> error_{};
};

CurlClient::CurlClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("Cannot start the HTTP client");
}

CurlClient::~CurlClient() {
    // The transfers detach themselves from the multi handle as they go, so it must still exist.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlClient::Start(const HttpRequest& request, Completion completion) {
    transfers_.push_back(std::make_unique<Transfer>(multi_, request, std::move(completion)));
}

std::vector<std::function<void()>> CurlClient::Poll() {
    std::vector<std::function<void()>> deliveries;
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::Handle);
        // The result is read before the erase, because the message does not survive the removal of
        // its handle.
        deliveries.push_back((*transfer)->Finish(message->data.result));
        transfers_.erase(transfer);
    }
    return deliveries;
}

}  // namespace orb
