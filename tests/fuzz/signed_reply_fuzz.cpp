// The game server's reply to a signed request: any bytes decoded as the request decodes a reply
// body. A reply that decodes is then sent back as a request's parameters, both ways (query string
// and signed body), to an address the client refuses, so the whole exchange ends at the next pump
// without the network. Seeds: replies of the server's shapes.
#include "FuzzScratch.h"
#include "data/io/JsonRequest.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace lobwick;

// Sends the parameters and waits for the refusal; a request must end, and end failed.
void sendRefused(const nlohmann::json& parameters, const char* method) {
    auto& client = platform::net::HttpClient::main();
    data::JsonRequest request(client);
    bool failed = false;
    request.failed.add([&failed] { failed = true; });
    request.complete.add([](const nlohmann::json&) { __builtin_trap(); });
    request.load("fuzz://server.invalid/score", method, parameters);
    for (int i = 0; i < 4 && !request.done; ++i)
        client.pump();
    if (!request.done || !failed) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratchDir();
    fuzz::writeSeedsIfAsked({
        {"empty.json", ""},
        {"ok.json", R"({"success":true,"id":"0f8e6c1a","score":1234,"rank":17})"},
        {"list.json",
         R"({"scores":[{"name":"Ana","score":980,"flags":[1,2]},{"name":"Bo\u00efs","score":-3.5e2}],)"
         R"("next":null})"},
        {"error.json", R"({"error":{"code":403,"message":"bad signature"}})"},
        {"array.json", R"([1,"two",{"three":3.0},[true,false]])"},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    nlohmann::json reply;
    if (data::JsonRequest::parseReply(body, reply)) return 0;
    (void)data::JsonRequest::queryString(reply);
    if (reply.is_object()) {
        sendRefused(reply, "GET");
        sendRefused(reply, "POST");
    }
    return 0;
}
