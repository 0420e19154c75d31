/*
 * Builds a demo screen under one root sprite: a title, a horizontal carousel of numbered tiles and
 * a page indicator. The constructor lays it out from the stage size and ScreenSize, which must be
 * set up first. From then on the carousel's item changes drive the indicator, until the destructor
 * takes the screen down.
 */
#include "CarouselDemo.h"

#include <string>
#include <vector>

#include "SampleTile.h"
#include "engine/utils/ScreenSize.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menuview {

namespace {

std::shared_ptr<platform::TextField> label(double size, bool bold, std::uint32_t colour, double boxWidth) {
    auto t = std::make_shared<platform::TextField>();
    t->setFontFamily("Lato");
    t->setFontSize(size);
    t->setBold(bold);
    t->setTextColor(colour);
    t->setAlign(platform::TextAlign::Center);
    t->setBoxWidth(boxWidth);
    t->setBoxHeight(size * 1.4);
    return t;
}

}  // namespace

CarouselDemo::CarouselDemo(platform::Stage& stage, platform::Listenable<double> tick, int tiles)
    : _stage(stage), _root(std::make_shared<platform::Sprite>()) {
    using engine::ScreenSize;
    const double s = ScreenSize::scale;
    const double w = stage.stageWidth(), h = stage.stageHeight();
    _root->setName("demo");
    stage.addChild(_root);

    // The stage's own colour: a plain fill is the cheapest backdrop a live frame can have.
    stage.setColor(0x14213D);

    // Art units, centred on the stage as every screen is.
    auto title = label(44, true, 0xFFFFFF, 900);
    title->setText("CAROUSEL");
    title->setScale(s);
    // Half the 900-unit box, scaled, centres the title: at scale 0.5 on a 1334-wide stage the box
    // runs from 442 to 892.
    title->setX(w / 2 - 450 * s);
    title->setY(h / 2 - 300 * s);
    _root->addChild(title);

    _carousel = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<SampleTile>(),
                                                        SampleTile::artWidth * s, tick);
    _carousel->setName("carousel");
    _carousel->setX(ScreenSize::displayCentre.x - ScreenSize::displayWidth / 2);
    _carousel->setY(h / 2 - 220 * s);
    _carousel->setWidth(ScreenSize::displayWidth);
    _carousel->setHeight(SampleTile::artHeight * s);
    std::vector<std::any> items;
    for (int i = 0; i < tiles; ++i)
        items.emplace_back(i);
    _carousel->setData(std::move(items));
    _root->addChild(_carousel);

    _indicator = std::make_shared<widgets::PageIndicator>(tiles);
    _indicator->setName("pageIndicator");
    _indicator->setX(w / 2);
    _indicator->setY(h / 2 + 215 * s);
    _root->addChild(_indicator);
    // Only indices that have a page pass: 0 to 4 for five tiles, none for zero.
    auto show = [this, tiles](int item) {
        if (item >= 0 && item < tiles) _indicator->setPage(item);
    };
    // The starting item is shown by hand, as the listener is added after setData and hears only
    // later changes.
    show(_carousel->currentItem);
    _counting = _carousel->itemChanged().add(show);
}

// Uses the stage reference, so the stage must outlive the demo.
CarouselDemo::~CarouselDemo() {
    _carousel->stop();
    _carousel->dispose();
    _indicator->dispose();
    _stage.removeChild(_root.get());
}

}  // namespace lobwick::menuview
