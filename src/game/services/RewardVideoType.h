#pragma once

namespace hangars {

// What a rewarded video is watched for. Only DailyReward has an advert unit and a reward.
enum class RewardVideoType { General = 1, DailyReward = 2, ResultPage = 3, Bankrupt = 4 };

}  // namespace hangars
