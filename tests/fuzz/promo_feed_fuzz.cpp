// The promotions feed as it comes from the network: any bytes parsed as the feed request parses
// them and read by the promotions service, whose kept entries start their picture downloads
// (never pumped here, so nothing leaves the process; dropping the service cancels them). Seeds:
// feeds of the shape the content server publishes.
#include "FuzzScratch.h"
#include "data/config/AppConfig.h"
#include "data/db/PromoService.h"
#include "data/db/PromoStore.h"
#include "data/db/SettingsStore.h"
#include "data/io/XmlRequest.h"
#include "engine/utils/ScreenSize.h"
#include "platform/net/HttpClient.h"
#include "platform/time/TimeSource.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace lobwick;

struct Stores {
    platform::VirtualTimeSource clock{1566565797};
    platform::ScopedTimeSource clockScope{clock};
    std::unique_ptr<data::SettingsStore> settings;
    std::unique_ptr<data::PromoStore> store;
    Stores() {
        fuzz::scratchDir();
        data::AppConfig::store = "google";
        engine::ScreenSize::scale = 2;
        engine::ScreenSize::screenSize = 5;
        settings = std::make_unique<data::SettingsStore>();
        store = std::make_unique<data::PromoStore>(settings->connection, settings.get());
    }
};

std::string promo(const std::string& image, const std::string& start = "2019-08-01",
                  const std::string& end = "2019-09-30") {
    return "<promo><link redirect=\"yes\">https://shop.example/" + image +
           "</link><image>https://pics.example/" + image + "</image><startDate>" + start +
           "</startDate><endDate>" + end + "</endDate></promo>";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratchDir();
    fuzz::writeSeedsIfAsked({
        {"one.xml",
         "<promos><platform name=\"google\" size=\"phone\">" + promo("a.png") + "</platform></promos>"},
        {"platforms.xml", "<promos><platform name=\"apple\" size=\"phone\">" + promo("b.jpg") +
                              "</platform><platform name=\"google\" size=\"tablet\">" + promo("c.gif") +
                              "</platform><platform name=\"google\">" + promo("a.png") +
                              promo("d.png", "2019-8-1", "2020-02-30") + "</platform></promos>"},
        {"skipped.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><promos><platform name=\"google\">" +
                            promo("file:///etc/passwd") + promo("a.png", "2019-08") +
                            "<promo><link>https://shop.example/x</link><startDate>2019-08-01</startDate>"
                            "<endDate>2019-09-30</endDate></promo></platform></promos>"},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stores stores;
    data::ErrorLog::resetSession();
    const std::string text(reinterpret_cast<const char*>(data), size);
    pugi::xml_document document;
    if (data::XmlRequest::parse(text, document)) return 0;
    {
        data::PromoService service(stores.store.get());
        service.read(document);
    }
    // Every picture the feed started is cancelled with its service.
    if (platform::net::HttpClient::main().active() != 0) __builtin_trap();
    return 0;
}
