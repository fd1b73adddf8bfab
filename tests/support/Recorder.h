// A component that writes every engine call it receives into a shared journal,
// so a test can check the order of calls.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public platform::Component {
 public:
  Recorder(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

  void OnCreate() override { Write("create"); }
  void Update() override { Write("update"); }
  void OnShow() override { Write("show"); }
  void OnHide() override { Write("hide"); }
  void OnTap() override { Write("tap"); }
  void OnTriggerStart(platform::GameObject& other) override { Write("contact " + other.Name()); }
  void OnQuit() override { Write("quit"); }

  bool recordUpdates = true;

 private:
  void Write(const std::string& call) {
    if (call == "update" && !recordUpdates) return;
    journal.push_back(label + " " + call);
  }

  Journal& journal;
  std::string label;
};

}  // namespace testing_support
