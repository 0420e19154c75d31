#pragma once

#include "data/io/PromoPictureDownloader.h"
#include "data/io/XmlRequest.h"
#include "data/utils/Date.h"
#include "data/vo/Promo.h"
#include "platform/signals/Signal.h"

#include <pugixml.hpp>

#include <list>
#include <memory>
#include <optional>
#include <string>

namespace lobwick::data {

class PromoStore;

// Fetches the promotions feed, keeps the entries of this store and screen class and downloads
// their pictures; each promotion is stored once its picture has arrived.
class PromoService {
  public:
    explicit PromoService(PromoStore* store);
    ~PromoService();
    PromoService(const PromoService&) = delete;
    PromoService& operator=(const PromoService&) = delete;

    // Ignored while a feed request is in flight.
    void getPromos(Date since);

    platform::Signal<> promosComplete;
    platform::Signal<> promosFailed;

    static std::string feedUrl();
    // Midnight, local time, of a "year-month-day" text; none when it has fewer than three parts.
    static std::optional<Date> dayStart(const std::string& text, int addDays = 0);
    // Whether an address from the feed may be used: http or https only.
    static bool isWebAddress(const std::string& address);

    // Keeps the entries of a parsed feed and starts their pictures, as the feed's arrival does
    // (public for the fuzz target, which has no network).
    void read(const pugi::xml_document& document);

    bool requestInFlight() const { return _promosRequest != nullptr; }
    std::size_t picturesInFlight() const { return _pictures.size(); }

    static constexpr int pictureWidth = 580;
    static constexpr int pictureHeight = 430;

  private:
    struct Picture {
        Promo promo;
        std::unique_ptr<PromoPictureDownloader> downloader;
    };

    void onComplete(const pugi::xml_document* document);
    void onNotChanged();
    void onFailed();
    pugi::xml_node choosePlatform(const pugi::xml_node& root) const;
    void startPicture(Promo promo, const std::string& imageUrl);
    void pictureDone(std::list<Picture>::iterator it, bool arrived);
    void dropRequest();

    PromoStore* _store;
    std::unique_ptr<XmlRequest> _promosRequest;
    // A finished request lives until the next one, since its own signal reports the end.
    std::unique_ptr<XmlRequest> _finished;
    std::list<Picture> _pictures;
    std::list<std::unique_ptr<PromoPictureDownloader>> _finishedPictures;
};

}  // namespace lobwick::data
