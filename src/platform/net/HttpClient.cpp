/*
 * Runs HTTP requests on one libcurl multi handle and reports their outcome by callback. start()
 * and refuse() put a heap-allocated Transfer into _transfers; while pump() lets libcurl work, the
 * static callbacks onHeader and onBody only fill that Transfer. Afterwards pump() moves ended
 * transfers into a local list and only then calls user code, headers first and completion second.
 * Because user callbacks run outside libcurl, they may call start(), cancel() or pump()
 * themselves, which is why pump() looks transfers up again by id after each header callback.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace lobwick::platform::net {

namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower() is undefined for negative values other than EOF, so bytes above 127
               // must become unsigned char first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Line ends are stripped only at the back, where libcurl leaves them on header lines: " gzip\r\n"
// gives "gzip", and the bare "\r\n" that closes a header block gives an empty string, which
// onHeader relies on.
std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

// The redirects that onHeader treats as passed over when they carry a Location. 300 and 304 are
// not among them, so such a response counts as final.
bool isFollowedStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// libcurl's global set-up has to come before any handle is made; the static instance in the
// constructor runs it once per process.
struct GlobalInit {
    GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (equalsNoCase(k, name)) return v;
    return std::nullopt;
}

// State of one request. libcurl holds raw pointers to this object, its error buffer and its
// request body, so it must stay at one address while the handle lives; moving the unique_ptr
// between containers does not move the object.
struct HttpClient::Transfer {
    Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Callback done;
    HttpRequest request;
    HttpResponse response;
    // The reason onBody stopped the transfer. libcurl itself would report only a general write
    // error, so pump() prefers this text.
    std::string capError;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Set when the request never started; delivered as failed at the next pump.
    std::optional<std::string> refused;
    // The status line's code of the header block being read.
    int blockStatus = 0;
    // The response's status and headers once its header block ended; delivered once.
    bool headersReady = false;
    bool headersDelivered = false;
    // A snapshot apart from response.headers, which is cleared by the next status line and can
    // still grow afterwards.
    int headerStatus = 0;
    HttpHeaders headerSet;
    // Cancelled while its pump was delivering it.
    bool cancelled = false;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list. By this time it
        // must have left the multi handle, which every path that drops a started transfer sees to.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Checked before appending, so the body never exceeds the cap. With a cap of 10 and 8
        // bytes held, a piece of 2 is accepted and a piece of 3 ends the transfer.
        if (t->response.body.size() + n > t->request.maxBodyBytes) {
            t->capError = "body larger than " + std::to_string(t->request.maxBodyBytes) + " bytes";
            return 0;  // aborts the transfer with a write error
        }
        t->response.body.append(data, n);
        return n;
    }

    // libcurl passes one complete header line per call, including status lines and the blank line
    // ending a block. Any return value other than the byte count would abort the transfer.
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        std::string_view line(data, n);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new response (after a redirect or a 100 Continue) starts a new header set.
            t->response.headers.clear();
            const auto space = line.find(' ');
            // Takes the three characters after the first space: "HTTP/1.1 404 Not Found" gives
            // 404, and so does "HTTP/2 404". Without a space the code is 0, which counts as
            // interim below.
            t->blockStatus = space == std::string_view::npos
                                 ? 0
                                 : std::atoi(std::string(line.substr(space + 1, 3)).c_str());
        } else if (trim(line).empty()) {
            // The end of a header block: the response's own unless it is interim or followed.
            const bool interim = t->blockStatus < 200;
            const bool followed = t->request.followRedirects && isFollowedStatus(t->blockStatus) &&
                                  t->response.header("Location").has_value();
            // Only the first block that qualifies is kept. For a followed 302 with a Location and
            // then a 200, the 302 is passed over and the 200 is recorded. The user's callback is
            // not called here, since it may cancel, and a handle must not be removed from inside a
            // libcurl callback.
            if (!t->headersReady && !interim && !followed) {
                t->headersReady = true;
                t->headerStatus = t->blockStatus;
                t->headerSet = t->response.headers;
            }
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            t->response.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
        }
        return n;
    }
};

HttpClient::HttpClient() {
    static GlobalInit init;
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Handles leave the multi handle before clear() destroys them, and the multi handle is freed
    // last. Requests still pending are dropped without calling their callbacks.
    for (auto& [id, t] : _transfers)
        if (t->easy && !t->refused) curl_multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
    _transfers.clear();
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

HttpClient& HttpClient::main() {
    static HttpClient client;
    return client;
}

std::optional<std::string> HttpClient::refuseReason(const std::string& url) {
    CURLU* u = curl_url();
    std::optional<std::string> reason;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        reason = "not a valid address";
    } else {
        // libcurl allocates both strings. They are copied before curl_free(), and a part that is
        // absent stays null and reads as empty.
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(u, CURLUPART_HOST, &host, 0);
        const std::string s = scheme ? scheme : "";
        const std::string h = host ? host : "";
        if (s == "https") {
        } else if (s == "http" && allowLoopbackHttp && h == "127.0.0.1") {
        } else {
            reason = "the address is not https";
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return reason;
}

// Makes a Transfer with no easy handle; pump() recognises it by `refused` and never hands it to
// libcurl.
HttpClient::Id HttpClient::refuse(std::string why, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->id = _nextId++;
    t->done = std::move(done);
    t->refused = std::move(why);
    const Id id = t->id;
    _transfers.emplace(id, std::move(t));
    return id;
}

HttpClient::Id HttpClient::start(HttpRequest request, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->id = _nextId++;
    t->done = std::move(done);
    t->request = std::move(request);
    const Id id = t->id;
    Transfer& tr = *t;
    // Stored before anything can fail, so each early return below still leaves an entry for pump()
    // to deliver. `tr` stays valid because only the pointer was moved.
    _transfers.emplace(id, std::move(t));

    if (auto reason = refuseReason(tr.request.url)) {
        tr.refused = *reason;
        return id;
    }
    tr.easy = curl_easy_init();
    if (!tr.easy) {
        tr.refused = "the transfer could not be created";
        return id;
    }
    CURL* e = tr.easy;
    curl_easy_setopt(e, CURLOPT_URL, tr.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, tr.errorBuffer);
    // Repeats the scheme rule of refuseReason() inside libcurl; redirects have their own, stricter
    // list below.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, allowLoopbackHttp ? "http,https" : "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, tr.request.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Whole seconds, rounded up and at least 1, because 0 would switch the stall check off: 2.5
    // becomes 3. Together with the limit of 1 byte per second this ends a transfer that stands
    // still.
    const long idle = std::max(1L, static_cast<long>(std::ceil(tr.request.idleTimeoutSeconds)));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, idle);
    const double connect =
        tr.request.connectTimeoutSeconds > 0 ? tr.request.connectTimeoutSeconds : static_cast<double>(idle);
    // Milliseconds, rounded up: 0.25 s gives 250. The minimum of 1 matters because libcurl reads 0
    // as its own default time-out.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     std::max(1L, static_cast<long>(std::ceil(connect * 1000))));
    // Credentials are never sent, even those written into the address, and a 401 is delivered as is.
    curl_easy_setopt(e, CURLOPT_HTTPAUTH, static_cast<unsigned long>(CURLAUTH_NONE));
    curl_easy_setopt(e, CURLOPT_PROXYAUTH, static_cast<unsigned long>(CURLAUTH_NONE));
    if (!tr.request.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, tr.request.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &tr);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &tr);
    if (tr.request.method == "POST") {
        // libcurl does not copy this data, so it must point into the stored request. The explicit
        // size lets a body contain zero bytes and lets an empty POST be sent.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, tr.request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(tr.request.body.size()));
    } else if (tr.request.method != "GET") {
        // Replaces only the method word. A body, when there is one, travels through the POST
        // options, as for a PUT. For a GET the body is ignored.
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, tr.request.method.c_str());
        if (!tr.request.body.empty()) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, tr.request.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(tr.request.body.size()));
        }
    }
    for (const auto& [k, v] : tr.request.headers)
        tr.headerList = curl_slist_append(tr.headerList, (k + ": " + v).c_str());
    if (tr.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, tr.headerList);
    // Lets pump() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &tr);

    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        // Cleared so that ~Transfer does not free the handle a second time.
        tr.easy = nullptr;
        tr.refused = "the transfer could not be started";
    }
    return id;
}

void HttpClient::cancel(Id id) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) {
        // Transfers being delivered have already left _transfers. They are only marked, because
        // the delivering loop still walks that list and may be inside this very transfer's
        // callback.
        if (_delivering)
            for (auto& t : *_delivering)
                if (t->id == id) t->cancelled = true;
        return;
    }
    if (it->second->easy && !it->second->refused)
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
    _transfers.erase(it);
}

std::size_t HttpClient::active() const {
    return _transfers.size();
}

// Works in three steps: collect refused and finished transfers, deliver headers of those still
// running, then deliver completions. Callbacks of a nested pump() are covered too, as each call
// has its own list.
void HttpClient::pump() {
    auto* multi = static_cast<CURLM*>(_multi);
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto it = _transfers.begin(); it != _transfers.end();) {
        if (it->second->refused) {
            it->second->response.error = *it->second->refused;
            finished.push_back(std::move(it->second));
            it = _transfers.erase(it);
        } else {
            ++it;
        }
    }
    if (!_transfers.empty()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Read before the handle is removed, because removal invalidates `msg`. The easy
            // handle itself lives on, so the status can still be queried after it.
            const CURLcode result = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            if (!t) continue;
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            t->response.status = static_cast<int>(status);
            if (result != CURLE_OK) {
                // From most to least specific: the cap's text, libcurl's detailed message, then
                // the general text for the code.
                if (!t->capError.empty())
                    t->response.error = t->capError;
                else
                    t->response.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(result);
            }
            auto it = _transfers.find(t->id);
            if (it != _transfers.end()) {
                finished.push_back(std::move(it->second));
                _transfers.erase(it);
            }
        }
    }
    // Callbacks run after the bookkeeping, so they may start or cancel requests freely. One that
    // throws does not cost the others their delivery; the first error goes on to the main loop's guard.
    std::exception_ptr firstError;
    auto guarded = [&](auto&& fn) {
        try {
            fn();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    };
    // A callback may call pump() again, which installs its own list; the outer one is put back at
    // the end.
    auto* outer = _delivering;
    _delivering = &finished;
    // Headers of transfers still running; a callback that answers false stops its transfer.
    std::vector<Id> headed;
    for (const auto& [id, t] : _transfers)
        if (t->headersReady && !t->headersDelivered) headed.push_back(id);
    for (const Id id : headed) {
        auto it = _transfers.find(id);
        if (it == _transfers.end()) continue;
        Transfer& t = *it->second;
        // Set before the call, so a nested pump() does not deliver the same headers again.
        t.headersDelivered = true;
        if (!t.request.onHeaders) continue;
        // Copies: the callback may cancel its own request, which frees the transfer.
        auto onHeaders = t.request.onHeaders;
        const int status = t.headerStatus;
        const HttpHeaders headers = t.headerSet;
        bool goOn = true;
        guarded([&] { goOn = onHeaders(status, headers); });
        if (goOn) continue;
        // Looked up afresh: the callback may have cancelled this request or finished it through a
        // nested pump().
        it = _transfers.find(id);
        if (it == _transfers.end()) continue;
        curl_multi_remove_handle(multi, it->second->easy);
        it->second->response.status = status;
        it->second->response.headers = headers;
        it->second->response.error = "stopped after the headers";
        // Joins the finished list, so its completion follows in this same pump.
        finished.push_back(std::move(it->second));
        _transfers.erase(it);
    }
    for (auto& t : finished) {
        // Covers responses whose headers and end both arrived in this pump, which the loop above
        // could not see.
        if (t->headersReady && !t->headersDelivered && t->request.onHeaders && !t->cancelled) {
            t->headersDelivered = true;
            auto onHeaders = t->request.onHeaders;
            guarded([&] { onHeaders(t->headerStatus, t->headerSet); });
        }
        // `cancelled` is tested again because the header callback just above may have set it.
        if (!t->done || t->cancelled) continue;
        guarded([&] { t->done(t->response); });
    }
    _delivering = outer;
    // Rethrown only after _delivering is restored; otherwise it would point at a list that is
    // being destroyed.
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace lobwick::platform::net
