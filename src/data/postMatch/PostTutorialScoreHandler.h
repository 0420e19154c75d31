#pragma once

#include <memory>

#include "data/postMatch/PostMatchScoreHandlerBase.h"
#include "engine/components/finish/FinishTutorial.h"

namespace lobwick::data {

// A guided tutorial match: only whether it was won (by total games); nothing is counted or stored
// but the mark that it finished, so a kill at its end never plays it again.
class PostTutorialScoreHandler : public PostMatchScoreHandlerBase {
  public:
    PostTutorialScoreHandler(StoreManager& storeManager, std::shared_ptr<engine::FinishTutorial> finish)
        : PostMatchScoreHandlerBase(storeManager), _finish(std::move(finish)) {}

  protected:
    void recordSettings(const Result&) override {}
    void afterRecorded(const Result& r) override;

  private:
    std::shared_ptr<engine::FinishTutorial> _finish;
};

}  // namespace lobwick::data
