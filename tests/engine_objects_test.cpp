// Objects, components and the order of engine calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

// Hides a panel from its creation call, like a component that closes its own
// panel at start.
class HidesAtCreation : public platform::Component {
 public:
  // The panel must be made before this component, and be in the same scene: the creation call uses
  // the pointer without a check.
  explicit HidesAtCreation(GameObject* panel) : panel(panel) {}
  void OnCreate() override { panel->SetActive(false); }
  GameObject* panel;
};

TEST(EngineObjects, SceneStartCreatesAllThenShowsActiveThenRunsFrames) {
  Journal journal;
  TestWorld world;
  world.Start([&](Scene& scene) {
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<Recorder>(journal, "a");
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "hidden");
    GameObject& b = scene.CreateObject("b");
    b.AddComponent<Recorder>(journal, "b");
  });
  // Every creation call comes before the first shown call. The hidden object is created like the
  // others but gets no shown call.
  EXPECT_THAT(journal, ElementsAre("a create", "hidden create", "b create", "a show", "b show"));
  journal.clear();
  world.Frames(1);
  // Nor does the hidden object get a per-frame call.
  EXPECT_THAT(journal, ElementsAre("a update", "b update"));
}

TEST(EngineObjects, ActiveChangesCallShowAndHideInsideTheChangeForTheWholeSubtree) {
  Journal journal;
  TestWorld world;
  GameObject* panel = nullptr;
  world.Start([&](Scene& scene) {
    panel = &scene.CreateObject("panel");
    panel->AddComponent<Recorder>(journal, "panel");
    GameObject& child = scene.CreateObject("child", panel);
    child.AddComponent<Recorder>(journal, "child");
    GameObject& off = scene.CreateObject("off", panel);
    off.SetActive(false);
    off.AddComponent<Recorder>(journal, "off");
  });
  journal.clear();
  panel->SetActive(false);
  // The parent is told before its child. The object that was already off hears nothing, neither
  // here nor when the panel comes back, since its own state does not change.
  EXPECT_THAT(journal, ElementsAre("panel hide", "child hide"));
  // Hiding the panel leaves the child's own flag set and changes only what it comes to under its
  // parents. That flag is what brings the child back with the panel, while "off" stays hidden.
  EXPECT_FALSE(panel->FindChild("child")->ActiveInHierarchy());
  EXPECT_TRUE(panel->FindChild("child")->ActiveSelf());
  journal.clear();
  panel->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("panel show", "child show"));
  world.Frames(1);
}

TEST(EngineObjects, HidingDuringCreationLeavesOnlyTheStartsShownPass) {
  Journal journal;
  TestWorld world;
  world.Start([&](Scene& scene) {
    GameObject& panel = scene.CreateObject("panel");
    panel.AddComponent<Recorder>(journal, "panel");
    // Made after the panel, so the panel has had its creation call by the time it is hidden.
    scene.CreateObject("closer").AddComponent<HidesAtCreation>(&panel);
  });
  // No shown call, because the shown pass finds the panel inactive, and no hidden call either,
  // because it had not been shown yet.
  EXPECT_THAT(journal, ElementsAre("panel create"));
}

TEST(EngineObjects, ReparentingKeepsTheWorldTransform) {
  TestWorld world;
  GameObject* chair = nullptr;
  GameObject* customer = nullptr;
  world.Start([&](Scene& scene) {
    chair = &scene.CreateObject("chair");
    chair->SetPosition({2.0f, 1.0f, 0.0f});
    // A mirrored and stretched parent, so that keeping the world transform takes a division by the
    // scale and not just a shift.
    chair->SetLocalScale({-1.0f, 2.0f});
    customer = &scene.CreateObject("customer");
    customer->SetPosition({3.0f, 5.0f, 1.0f});
  });
  customer->SetParent(chair);
  Vec3 world_position = customer->Position();
  EXPECT_NEAR(world_position.x, 3.0f, 1e-5);
  EXPECT_NEAR(world_position.y, 5.0f, 1e-5);
  EXPECT_NEAR(world_position.z, 1.0f, 1e-5);
  // The customer's own scale must turn to -1 along x, since the chair's -1 multiplies it back to
  // the 1 it had.
  EXPECT_NEAR(customer->WorldScale().x, 1.0f, 1e-5);
  // World x 3 less the chair's 2 is 1, and divided by the chair's scale of -1 that is -1.
  EXPECT_NEAR(customer->LocalPosition().x, -1.0f, 1e-5);
  // Set to the chair's place the customer has a local offset of zero, so the chair's move below
  // must carry it along to the origin.
  customer->SetPosition(chair->Position());
  EXPECT_NEAR(customer->LocalPosition().x, 0.0f, 1e-5);
  chair->SetPosition({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(customer->Position().x, 0.0f, 1e-5);
}

TEST(EngineObjects, FindsByTagNamePathAndComponentAmongActiveObjects) {
  Journal journal;
  TestWorld world;
  world.Start([&](Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& quest3 = scene.CreateObject("quest[3]", &canvas);
    scene.CreateObject("claimButton", &quest3);
    GameObject& quest4 = scene.CreateObject("quest[4]", &canvas);
    scene.CreateObject("claimButton", &quest4);
    // Made before the other two with this tag and with a component of the type looked up below, so
    // a lookup that failed to pass over hidden objects would answer with this one.
    GameObject& hidden = scene.CreateObject("c1");
    hidden.SetTag("Kursi");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "hidden");
    scene.CreateObject("c2").SetTag("Kursi");
    GameObject& c3 = scene.CreateObject("c3");
    c3.SetTag("Kursi");
    c3.AddComponent<Recorder>(journal, "c3");
  });
  Scene& scene = world.GetScene();
  EXPECT_EQ(scene.FindWithTag("Kursi")->Name(), "c2");
  ASSERT_EQ(scene.FindAllWithTag("Kursi").size(), 2u);
  EXPECT_EQ(scene.FindAllWithTag("Kursi")[1]->Name(), "c3");
  EXPECT_EQ(scene.FindWithTag("Pembeli"), nullptr);
  // The end of a path is enough to find an object: the canvas is left out here, and the parent's
  // name tells the two buttons apart.
  EXPECT_EQ(scene.Find("quest[4]/claimButton")->Path(), "Canvas/quest[4]/claimButton");
  // With two objects of the same name, the one created first is found.
  EXPECT_EQ(scene.Find("claimButton")->Path(), "Canvas/quest[3]/claimButton");
  // Each part of the path has to match a whole name, so the tail of "quest[4]" finds nothing.
  EXPECT_EQ(scene.Find("est[4]/claimButton"), nullptr);
  EXPECT_EQ(&scene.FindComponent<Recorder>()->Object(), scene.Find("c3"));
  // The indexes follow a new name or tag, and lose what is removed.
  scene.Find("c2")->SetName("chair");
  // Found by the new name already, with no frame run since the renaming.
  scene.Find("chair")->SetTag("Meja");
  EXPECT_EQ(scene.Find("c2"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Kursi")->Name(), "c3");
  EXPECT_EQ(scene.FindWithTag("Meja")->Name(), "chair");
  scene.Remove(*scene.Find("c3"));
  // Removal takes effect at the frame's end, so a frame has to run before the lookups can miss the
  // object.
  world.Frames(1);
  EXPECT_EQ(scene.Find("c3"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Kursi"), nullptr);
  // The recorder on the hidden c1 is still there but does not count.
  EXPECT_EQ(scene.FindComponent<Recorder>(), nullptr);
}

// Shows one object and hides another from its Update in the second frame.
class Switcher : public platform::Component {
 public:
  // Holds references to the caller's pointers, not copies: the test adds this component before it
  // has chosen the two objects, and a copy taken then would stay null. Both variables have to
  // outlive the frames that are run.
  Switcher(GameObject*& show, GameObject*& hide) : show(show), hide(hide) {}
  void Update() override {
    // The count goes up in each call, so the switch happens once, in the second frame, and the
    // first one passes undisturbed.
    if (++frames != 2) return;
    show->SetActive(true);
    hide->SetActive(false);
  }
  GameObject*& show;
  GameObject*& hide;
  int frames = 0;
};

// A frame visits only the Updates of shown objects, kept in a list as they come and go: one
// shown by an Update runs in that very frame when it comes later in creation order, from the
// next when it came earlier; one hidden is passed over at once.
// Hides another object inside its own shown call, and notes what the tag
// lookup answers there.
class TagWatcher : public platform::Component {
 public:
  // Null until the test sets it, so the shown call at the scene's start hides nothing and only
  // notes a count.
  GameObject* toHide = nullptr;
  std::vector<std::size_t> seen;
  // The hiding comes before the count, so the lookup is asked while the parent's showing is still
  // under way and must already leave the hidden object out.
  void OnShow() override {
    if (toHide) toHide->SetActive(false);
    seen.push_back(GetScene().FindAllWithTag("Kursi").size());
  }
};

// Whatever changes an object's tag or whether it is shown, the tag lookups give
// what a walk over every object would, and so do the lists kept from the start,
// one of them for a tag that no object carried yet.
TEST(EngineObjects, TagLookupsFollowShowingReparentingRetaggingAndRemoval) {
  TestWorld world;
  GameObject* row = nullptr;
  GameObject* spare = nullptr;
  std::vector<GameObject*> chairs;
  TagWatcher* watcher = nullptr;
  std::map<std::string, const std::vector<GameObject*>*> kept;
  world.Start([&](Scene& scene) {
    // Asked for before any object exists. The addresses are kept for the whole test, so the scene
    // has to update these very lists in place and not hand out new ones.
    for (const char* tag : {"Kursi", "Meja"}) kept[tag] = &scene.ActiveWithTag(tag);
    row = &scene.CreateObject("row");
    spare = &scene.CreateObject("spare");
    spare->SetActive(false);
    for (int i = 0; i < 5; ++i) {
      // The odd chairs, c1 and c3, sit under the row. The even ones, c0, c2 and c4, have no
      // parent.
      GameObject& chair = scene.CreateObject("c" + std::to_string(i), i % 2 ? row : nullptr);
      chair.SetTag("Kursi");
      chairs.push_back(&chair);
    }
    watcher = &row->AddComponent<TagWatcher>();
  });
  Scene& scene = world.GetScene();
  // The plain walk over the scene's objects is the measure. Vectors are compared, so the order has
  // to agree as well as the members, and the single lookup must give the first of them or null.
  auto expectWalked = [&](const char* when) {
    for (const char* tag : {"Kursi", "Meja"}) {
      std::vector<GameObject*> walked;
      for (GameObject* object : scene.Objects()) {
        if (object->Tag() == tag && object->ActiveInHierarchy()) walked.push_back(object);
      }
      EXPECT_EQ(scene.FindAllWithTag(tag), walked) << when << ", " << tag;
      EXPECT_EQ(scene.FindWithTag(tag), walked.empty() ? nullptr : walked.front()) << when;
      EXPECT_EQ(*kept[tag], walked) << when << ", kept list of " << tag;
    }
  };
  expectWalked("at the start");
  // Takes c1 and c3 out, which leaves c0, c2 and c4.
  row->SetActive(false);
  expectWalked("the row hidden");
  // c1 leaves the hidden row and is shown again, since its own flag was still set, and has to go
  // between c0 and c4 instead of at the end. c2 goes out with its new hidden parent. That leaves
  // c0, c1 and c4.
  chairs[1]->SetParent(nullptr);
  chairs[2]->SetParent(spare);
  expectWalked("moved under a shown root and a hidden one");
  // Shown again, the row's shown call hides a chair of its own and counts first.
  watcher->toHide = chairs[3];
  // Drops the count noted at the scene's start.
  watcher->seen.clear();
  row->SetActive(true);
  // c0, c1 and c4 make three. A fourth would mean that c3 was listed although the row's shown call
  // had just hidden it.
  EXPECT_EQ(watcher->seen, std::vector<std::size_t>{3});
  expectWalked("a chair hidden inside the row's shown call");
  chairs[0]->SetTag("Meja");
  // Brings c2 back with its old tag, so the next line moves a shown chair from one list to the
  // other. The result is c1 and c4 under the first tag, c0 and c2 under the second.
  spare->SetActive(true);
  chairs[2]->SetTag("Meja");
  expectWalked("retagged, one under a root just shown");
  // By now only c3 is still under the row. c1 was moved out earlier and must survive the removal.
  scene.Remove(*row);
  world.Frames(1);
  expectWalked("the row removed with its chairs");
}

TEST(EngineObjects, ShownAndHiddenObjectsJoinAndLeaveTheFramesUpdatesInCreationOrder) {
  for (const bool later : {false, true}) {
    Journal journal;
    TestWorld world;
    GameObject* shown = nullptr;
    GameObject* hidden = nullptr;
    world.Start([&](Scene& scene) {
      GameObject* early = &scene.CreateObject("early");
      early->SetActive(false);
      early->AddComponent<Recorder>(journal, "early");
      scene.CreateObject("switcher").AddComponent<Switcher>(shown, hidden);
      GameObject* late = &scene.CreateObject("late");
      late->SetActive(false);
      late->AddComponent<Recorder>(journal, "late");
      GameObject* gone = &scene.CreateObject("gone");
      gone->AddComponent<Recorder>(journal, "gone");
      // Chosen after the switcher was added, which sees the choice through its references.
      shown = later ? late : early;
      hidden = gone;
    });
    // The switcher's first call, which only counts. Its switch falls in the frame after the
    // journal is cleared.
    world.Frames(1);
    journal.clear();
    world.Frames(1);
    const std::string name = later ? "late" : "early";
    if (later) {
      // "late" comes after the switcher in creation order, so this frame still reaches its update.
      // "gone" comes later still and is hidden before its turn.
      EXPECT_THAT(journal, ElementsAre("late show", "gone hide", "late update"));
    } else {
      // The frame had already gone past "early" when the switcher showed it, so it gets a shown
      // call but no update yet.
      EXPECT_THAT(journal, ElementsAre("early show", "gone hide"));
    }
    journal.clear();
    world.Frames(1);
    EXPECT_THAT(journal, ElementsAre(name + " update")) << name;
  }
}

TEST(EngineObjects, RemovalIsDeferredToTheEndOfTheFrameAndEmptiesWeakReferences) {
  Journal journal;
  TestWorld world;
  platform::ObjectRef parentRef;
  platform::ObjectRef childRef;
  world.Start([&](Scene& scene) {
    GameObject& parent = scene.CreateObject("parent");
    parent.AddComponent<Recorder>(journal, "parent");
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    parentRef = parent.Ref();
    childRef = child.Ref();
  });
  journal.clear();
  // The delay is in seconds of game time. At 60 frames a second, 0.5 is 30 frames: 29 leave the
  // parent in place and the 30th removes it.
  world.GetScene().Remove(*parentRef.Get(), 0.5);
  world.Frames(29);
  EXPECT_TRUE(parentRef);
  journal.clear();
  world.Frames(1);
  // In its last frame the object is still updated, and its child too. The hidden calls come after
  // both updates, parent first.
  EXPECT_THAT(journal, ElementsAre("parent update", "child update", "parent hide", "child hide"));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  // Only the parent was asked to go. The child went with it, which is why its reference is empty
  // too.
  EXPECT_TRUE(world.GetScene().Objects().empty());
  // A new object may reuse the slot; the old reference still resolves to nothing.
  world.GetScene().CreateObject("new");
  EXPECT_FALSE(parentRef);
}

TEST(EngineObjects, TemplatesAreCreatedInsideTheCallAndFirstUpdatedNextFrame) {
  Journal journal;
  TestWorld world;
  // The function fills in the root each time the template is instantiated. It uses the journal and
  // the world by reference, so both must still exist at that time.
  platform::Template customer("Pembeli", [&](GameObject& root) {
    root.SetTag("Pembeli");
    root.AddComponent<Recorder>(journal, "customer");
    world.GetScene().CreateObject("bag", &root).SetActive(false);
  });
  class Spawner : public platform::Component {
   public:
    explicit Spawner(platform::Template made, Journal& journal) : made(made), journal(journal) {}
    void Update() override {
      if (spawned) return;
      // Set before the object is made, so later frames make no second one.
      spawned = true;
      GameObject& object = GetScene().Instantiate(made, {1.0f, 2.0f, 3.0f});
      // Written after the call returns, so the creation and shown lines ahead of it prove that
      // both calls ran inside it. The number has six decimals because std::to_string prints a
      // float that way.
      journal.push_back("made at " + std::to_string(object.Position().x));
    }
    platform::Template made;
    Journal& journal;
    bool spawned = false;
  };
  world.Start([&](Scene& scene) {
    scene.CreateObject("spawner").AddComponent<Spawner>(customer, journal);
  });
  world.Frames(1);
  // No "customer update" here, although the customer was made during the frame's updates and comes
  // after the spawner in creation order.
  EXPECT_THAT(journal, ElementsAre("customer create", "customer show", "made at 1.000000"));
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("customer update"));
  GameObject* made = world.GetScene().FindWithTag("Pembeli");
  ASSERT_NE(made, nullptr);
  // The root takes the template's name. The bag is found even though it is inactive, unlike in the
  // scene's lookups by name and tag.
  EXPECT_EQ(made->FindChild("bag")->Path(), "Pembeli/bag");
}

// Made from a contact call or a tap call, a template is created inside that
// call and first updated in the next frame, as one made in the per-frame step is.
TEST(EngineObjects, ObjectsMadeInTheContactOrTapStepAreFirstUpdatedNextFrame) {
  class FrameJournal : public platform::Component {
   public:
    explicit FrameJournal(Journal& journal) : journal(journal) {}
    // Adds the frame's number, so the journal shows in which frame a call came and not just in
    // what order.
    void Write(const std::string& what) {
      journal.push_back(what + " " + std::to_string(GetEngine().Frame()));
    }
    Journal& journal;
  };
  class Made : public FrameJournal {
   public:
    using FrameJournal::FrameJournal;
    void Update() override { Write("update"); }
  };
  class MakesOnCall : public FrameJournal {
   public:
    // Contact and tap lead to the same Make, so the two runs of the test differ only in the step
    // of the frame it is called from.
    MakesOnCall(platform::Template made, Journal& journal) : FrameJournal(journal), made(made) {}
    void OnTriggerStart(GameObject&) override { Make(); }
    void OnTap() override { Make(); }
    void Make() {
      GetScene().Instantiate(made, {0.0f, 0.0f, 0.0f});
      Write("made");
    }
    platform::Template made;
  };
  for (const bool byTap : {false, true}) {
    Journal journal;
    TestWorld world;
    platform::Template customer("Pembeli",
                                [&](GameObject& root) { root.AddComponent<Made>(journal); });
    GameObject* second = nullptr;
    world.Start([&](Scene& scene) {
      GameObject& maker = scene.CreateObject("maker");
      maker.AddComponent<MakesOnCall>(customer, journal);
      if (byTap) {
        maker.tapArea = platform::TapArea{};
      } else {
        maker.SetTrigger(platform::TriggerArea{});
        second = &scene.CreateObject("other");
        second->SetTrigger(platform::TriggerArea{});
        // Both areas lie on the same spot, so the second starts hidden to keep the contact from
        // beginning in frame 1. It is shown just before frame 2.
        second->SetActive(false);
      }
    });
    world.Frames(1);
    if (byTap) {
      // The tap takes up two frames, 2 and 3, just as the other branch runs two, so both ways
      // reach frame 4 with the last one below.
      world.TapWorld({0.0f, 0.0f});
    } else {
      second->SetActive(true);
      world.Frames(2);
    }
    world.Frames(1);
    // Contact and tap both come in frame 2; frames 3 and 4 update the new object.
    EXPECT_THAT(journal, ElementsAre("made 2", "update 3", "update 4"))
        << (byTap ? "tap" : "contact");
  }
}

TEST(EngineObjects, QuitCallsQuitThenHiddenThenFlushesOnce) {
  Journal journal;
  TestWorld world;
  world.Start([&](Scene& scene) {
    scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    GameObject& off = scene.CreateObject("off");
    off.SetActive(false);
    off.AddComponent<Recorder>(journal, "off");
  });
  journal.clear();
  world.GetEngine().Shutdown();
  // A second shutdown must add nothing: the journal below holds each call once.
  world.GetEngine().Shutdown();
  // The hidden object is told of the quit as well, but gets no hidden call because it was not
  // shown.
  EXPECT_THAT(journal, ElementsAre("a quit", "off quit", "a hide"));
}

}  // namespace

namespace {

// Shows its page 0 and hides the others whenever its panel is shown, as a tab
// switcher does.
class FirstPage : public platform::Component {
 public:
  // Filled by the test after the component is added, and before the panel is first shown.
  std::vector<platform::GameObject*> pages;
  void OnShow() override {
    // Runs while the panel's showing is still on its way down to the children, so a page turned
    // off here must be left out of the rest of it.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == 0);
  }
};

TEST(EngineObjects, AChildHiddenByItsParentsShownCallGetsNoShownCall) {
  Journal journal;
  TestWorld world;
  GameObject* panel = nullptr;
  world.Start([&](Scene& scene) {
    panel = &scene.CreateObject("panel");
    auto& tabs = panel->AddComponent<FirstPage>();
    for (int i = 0; i < 2; ++i) {
      GameObject& page = scene.CreateObject("page" + std::to_string(i), panel);
      page.AddComponent<Recorder>(journal, page.Name()).recordUpdates = false;
      tabs.pages.push_back(&page);
    }
    // Hidden before the scene's shown pass, so the tabs' shown call first runs when the test shows
    // the panel.
    panel->SetActive(false);
  });
  journal.clear();
  panel->SetActive(true);
  EXPECT_THAT(journal, testing::Contains("page0 show"));
  // Page 1 was active in itself up to then. A list of children to show that was fixed before the
  // panel's own call would wrongly include it.
  EXPECT_THAT(journal, testing::Not(testing::Contains("page1 show")));
}

TEST(EngineObjects, TheLastSiblingDrawsOnTop) {
  TestWorld world;
  world.Start([&](Scene& scene) {
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    // The rectangles are left empty because only the order among siblings matters here.
    scene.CreateUi("quit", &canvas, {});
    scene.CreateUi("shop", &canvas, {});
  });
  world.GetScene().Find("quit")->SetAsLastSibling();
  std::vector<std::string> names;
  for (GameObject* object : world.GetScene().UiDrawOrder()) names.push_back(object->Name());
  // Drawn from first to last, so the last name lies on top. The canvas comes before its children,
  // and "quit", made first, has moved behind "shop" in the list.
  EXPECT_THAT(names, ElementsAre("Canvas", "shop", "quit"));
}

}  // namespace
