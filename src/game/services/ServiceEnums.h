#pragma once

namespace hangars {

// Which page is in front. It decides who receives server replies and background reports.
enum class GamePage {
    General = 0,
    MainMenu = 1,
    Rooms = 2,
    JoinRoom = 3,
    Friend = 4,
    Settings = 5,
    Shop = 6,
    GameBoard = 7,
    Friend4X = 8,
};

// The mini game that is open.
enum class MiniGameType { None = -1, LuckyWheel = 0 };

// What a rewarded video is watched for. Only DailyReward has an advert unit and a reward.
enum class RewardVideoType { General = 1, DailyReward = 2, ResultPage = 3, Bankrupt = 4 };

// The shape class of the screen. Layouts compare the values: from 5 on, a screen counts as tall.
enum class ScreenRatio { General = 1, IPad = 2, IPhone4 = 3, Iphone5 = 5, S8 = 5, IPhoneX = 6, S21 = 7 };

}  // namespace hangars
