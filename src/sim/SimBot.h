// The bots' policy: what a bot looks at and does in each half game second and
// at each day change, and the figures it writes down as a day closes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "scenes/MainSceneValues.h"
#include "scenes/MiniGameValues.h"
#include "sim/BotHands.h"
#include "sim/ShopOffers.h"
#include "sim/Simulator.h"

namespace sim {

class SimBot {
 public:
  SimBot(platform::Engine& engine, Bot bot, bool printDays);

  // Runs until `days` days have closed or Ctrl-C; false when the bot got stuck.
  bool Play(int days, std::vector<DayFigures>& out);
  const std::string& Problem() const { return hands.Problem(); }

 private:
  void WatchFaces();
  bool StartGates();
  bool ClearBowls();
  bool Restock();
  bool ClaimQuests();
  bool BuyCheapest();
  bool PlayGames();
  bool CloseDay(std::vector<DayFigures>& out, int days, double seconds);
  DayFigures Figures(int day, double seconds);

  BotHands hands;
  Bot bot;
  bool printDays;
  scenes::MainSceneValues values;
  scenes::MiniGameValues games;
  ShopOffers shop;
  long long mostFramesPerDay;
  std::set<std::uint64_t> facesSeen;
  std::vector<platform::GameObject*> faces;
  int refusals = 0;
  int giveUps = 0;
  int soldAtOpen = 0;
  // Customers on the street summed over the day's looks, and the looks.
  long long crowdSeen = 0;
  long long looks = 0;
  long long spent[kSpendKinds] = {};
};

}  // namespace sim
