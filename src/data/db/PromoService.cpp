/*
 * Loads the promotions feed and turns its entries into stored promotions. getPromos runs one
 * request at a time; its complete signal leads through read to one picture download per usable
 * entry, and pictureDone hands the promotion to the PromoStore, so a row appears after its picture
 * has arrived. promosComplete tells that the feed has been dealt with, while pictures may still be
 * downloading. Requests and downloaders are set aside rather than destroyed in their own handlers,
 * and they are freed when the next one starts or ends.
 */
#include "data/db/PromoService.h"

#include "data/config/AppConfig.h"
#include "data/db/PromoStore.h"
#include "engine/utils/ScreenSize.h"
#include "platform/core/Log.h"

#include <cctype>
#include <ctime>
#include <set>

namespace lobwick::data {

PromoService::PromoService(PromoStore* store) : _store(store) {}

PromoService::~PromoService() = default;

std::string PromoService::feedUrl() {
    return AppConfig::contentUrlPrefix + "/db/lobwick/promos.xml";
}

bool PromoService::isWebAddress(const std::string& address) {
    auto scheme = address.find("://");
    if (scheme == std::string::npos) return false;
    std::string s = address.substr(0, scheme);
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (s == "http" || s == "https") && address.size() > scheme + 3;
}

std::optional<Date> PromoService::dayStart(const std::string& text, int addDays) {
    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start > text.size()) return std::nullopt;
        std::size_t end = text.find('-', start);
        if (i < 2 && end == std::string::npos) return std::nullopt;
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Leading digits, as a whole number; none reads 0.
        long value = 0;
        // Nine digits at most keep the value within an int (999999999). Reading stops at the first
        // other character, so "07T10" gives 7.
        for (std::size_t k = 0; k < part.size() && k < 9 && std::isdigit(static_cast<unsigned char>(part[k]));
             ++k)
            value = value * 10 + (part[k] - '0');
        parts[i] = static_cast<int>(value);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    std::tm tm{};
    tm.tm_year = parts[0] - 1900;
    tm.tm_mon = parts[1] - 1;
    // mktime carries an overflowing day into the next month, so 31 January plus 1 becomes 1
    // February. Adding a calendar day instead of 86400 seconds keeps the result at midnight when
    // the clocks change, and tm_isdst = -1 lets the library work out summer time.
    tm.tm_mday = parts[2] + addDays;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return Date::fromSeconds(static_cast<double>(t));
}

void PromoService::getPromos(Date since) {
    if (_promosRequest) return;
    _finished.reset();
    _promosRequest = std::make_unique<XmlRequest>();
    _promosRequest->complete.add(this, &PromoService::onComplete);
    _promosRequest->notChanged.add(this, &PromoService::onNotChanged);
    _promosRequest->failed.add(this, &PromoService::onFailed);
    _promosRequest->load(feedUrl(), "GET", since);
}

void PromoService::dropRequest() {
    _promosRequest->complete.removeAll();
    _promosRequest->notChanged.removeAll();
    _promosRequest->failed.removeAll();
    // The move leaves _promosRequest null, so getPromos accepts a new request from here on.
    _finished = std::move(_promosRequest);
}

// The first pass wants both store and screen size, the second takes the store's first entry of
// whatever size. A tablet thus gets the phone entry when the feed has no tablet one; without an
// entry for the store the result is an empty node.
pugi::xml_node PromoService::choosePlatform(const pugi::xml_node& root) const {
    const char* size = engine::ScreenSize::screenSize >= 6 ? "tablet" : "phone";
    for (pugi::xml_node p : root.children("platform"))
        if (AppConfig::store == p.attribute("name").value() &&
            std::string(size) == p.attribute("size").value())
            return p;
    for (pugi::xml_node p : root.children("platform"))
        if (AppConfig::store == p.attribute("name").value()) return p;
    return {};
}

void PromoService::read(const pugi::xml_document& document) {
    pugi::xml_node platformNode = choosePlatform(document.document_element());
    // Leaving before clear keeps the stored promotions when the feed has none for this platform.
    if (!platformNode || !platformNode.child("promo")) return;
    _store->clear();
    for (pugi::xml_node node : platformNode.children("promo")) {
        pugi::xml_node link = node.child("link");
        pugi::xml_node image = node.child("image");
        pugi::xml_node startDate = node.child("startDate");
        pugi::xml_node endDate = node.child("endDate");
        if (!link || !image || !startDate || !endDate) continue;
        Promo promo;
        promo.link = link.text().get();
        promo.redirects = std::string(link.attribute("redirect").value()) == "yes";
        promo.startTime = dayStart(startDate.text().get());
        // The extra day makes the end date count in full: an end of 2024-05-03 is stored as
        // midnight at the start of 4 May.
        promo.endTime = dayStart(endDate.text().get(), 1);
        if (promo.link.empty() || !promo.startTime || !promo.endTime) continue;
        const std::string imageUrl = image.text().get();
        if (!isWebAddress(promo.link) || !isWebAddress(imageUrl)) {
            platform::log::warning("PromoService",
                                   "a promotion with an address that is not http or https is skipped");
            continue;
        }
        // Rebuilt for each entry, because startPicture adds to _pictures as the loop runs.
        std::set<std::string> downloading;
        for (const auto& picture : _pictures)
            downloading.insert(picture.promo.image);
        promo.image = PromoStore::newPictureName(downloading);
        startPicture(std::move(promo), imageUrl);
    }
}

void PromoService::startPicture(Promo promo, const std::string& imageUrl) {
    _pictures.push_back(Picture{std::move(promo), std::make_unique<PromoPictureDownloader>()});
    // List iterators stay valid while other pictures come and go, so the handlers can keep this
    // one until pictureDone erases it.
    auto it = std::prev(_pictures.end());
    it->downloader->complete.add([this, it] { pictureDone(it, true); });
    it->downloader->failed.add([this, it] { pictureDone(it, false); });
    it->downloader->download(imageUrl, AppConfig::cacheDirectory() / it->promo.image, pictureWidth,
                             pictureHeight);
}

void PromoService::pictureDone(std::list<Picture>::iterator it, bool arrived) {
    // Copied before the erase below, which destroys the list entry.
    Promo promo = it->promo;
    // Kept until the next picture ends: the downloader is still inside its own signal.
    _finishedPictures.clear();
    _finishedPictures.push_back(std::move(it->downloader));
    _pictures.erase(it);
    // Without a row nothing would lead to the picture file again, so it is removed when storing
    // fails.
    if (arrived && !_store->store(promo)) {
        std::error_code ec;
        std::filesystem::remove(AppConfig::cacheDirectory() / promo.image, ec);
    }
}

void PromoService::onComplete(const pugi::xml_document* document) {
    dropRequest();
    if (document) read(*document);
    promosComplete.dispatch();
}

void PromoService::onNotChanged() {
    dropRequest();
    promosComplete.dispatch();
}

void PromoService::onFailed() {
    // The reason is read before dropRequest, which leaves _promosRequest null.
    platform::log::warning("PromoService", "promotions feed not read: " + _promosRequest->failure());
    dropRequest();
    promosFailed.dispatch();
}

}  // namespace lobwick::data
