#include "CarouselDemo.h"

#include <string>
#include <vector>

#include "SampleTile.h"
#include "engine/utils/ScreenSize.h"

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

    _indicatorSlot = std::make_shared<platform::Sprite>();
    _indicatorSlot->setName("pageIndicator");
    _indicatorSlot->setX(w / 2);
    _indicatorSlot->setY(h / 2 + 205 * s);
    _root->addChild(_indicatorSlot);

    _counter = label(28, false, 0x9FB3D1, 600);
    _counter->setScale(s);
    _counter->setX(w / 2 - 300 * s);
    _counter->setY(h / 2 + 230 * s);
    _root->addChild(_counter);
    auto show = [this, tiles](int item) {
        _counter->setText(std::to_string(item + 1) + " / " + std::to_string(tiles));
    };
    show(_carousel->currentItem);
    _counting = _carousel->itemChanged().add(show);
}

CarouselDemo::~CarouselDemo() {
    _carousel->stop();
    _carousel->dispose();
    _stage.removeChild(_root.get());
}

}  // namespace lobwick::menuview
