// A template object: a recipe that builds an object tree (components, children,
// fields) on a fresh root object. Scene::Instantiate runs it at a position.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder build)
      : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

  bool Empty() const { return !recipe; }
  const std::string& Name() const { return recipe->name; }
  void Build(GameObject& root) const { recipe->build(root); }

 private:
  struct Recipe {
    std::string name;
    Builder build;
  };
  std::shared_ptr<const Recipe> recipe;
};

}  // namespace platform
