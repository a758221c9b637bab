/*
 * Builds object trees from prefab JSON or a builder function, and copies existing trees. For JSON,
 * BuildNode recurses over the nodes and creates objects and components, while references between
 * objects wait in the ReadContext until the tree stands and RunDeferred binds them. Copying also
 * takes two passes: CloneTree fills a map from originals to copies, and RemapTree redirects
 * references through it. Construction runs inside an Engine::ConstructionScope, and activation
 * follows once that scope has closed. A per-thread record of prefabs and depth stops endless
 * nesting.
 */
#include "engine/assets/prefab.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/asset_json.h"
#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"

namespace engine {

std::shared_ptr<const Prefab> Prefab::FromFile(const std::filesystem::path& file, const std::string& source) {
  (void)source;  // errors name the file itself
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return FromJson(ParseAssetJson(text.str(), file.string()), file.string());
}

namespace {

// Object trees deeper than this are damage (a real screen is a dozen levels deep); building
// them would overflow the stack of the recursive builder.
constexpr int kMaxTreeDepth = 200;

// What is being built on this thread right now: the chain of prefabs that nest one another, and
// the depth of the object being built, counted across nested prefabs.
struct BuildState {
  std::vector<const Prefab*> prefabs;
  int depth = 0;
};

BuildState& Building() {
  thread_local BuildState state;
  return state;
}

// Keeps a prefab on the chain for as long as it is being built; the destructor removes it on an
// exception too, and copying is barred because a copy would pop twice.
struct PrefabOnChain {
  explicit PrefabOnChain(const Prefab* p) { Building().prefabs.push_back(p); }
  ~PrefabOnChain() { Building().prefabs.pop_back(); }
  PrefabOnChain(const PrefabOnChain&) = delete;
  PrefabOnChain& operator=(const PrefabOnChain&) = delete;
};

struct OneLevelDeeper {
  OneLevelDeeper() { ++Building().depth; }
  ~OneLevelDeeper() { --Building().depth; }
  OneLevelDeeper(const OneLevelDeeper&) = delete;
  OneLevelDeeper& operator=(const OneLevelDeeper&) = delete;
};

// "A -> B -> A" from the chain's first appearance of `again` to `again` itself.
std::string Cycle(const Prefab& again) {
  auto& chain = Building().prefabs;
  auto from = std::find(chain.begin(), chain.end(), &again);
  std::string text;
  for (auto it = from; it != chain.end(); ++it) text += (*it)->source() + " -> ";
  return text + again.source();
}

}  // namespace

std::shared_ptr<const Prefab> Prefab::FromJson(Json document, const std::string& source) {
  auto p = std::make_shared<Prefab>();
  p->document_ = std::move(document);
  p->source_ = source;
  if (!p->document_.is_object()) throw AssetError(source + ": a prefab must be a JSON object");
  return p;
}

std::shared_ptr<const Prefab> Prefab::FromBuilder(Builder build, const std::string& source) {
  auto p = std::make_shared<Prefab>();
  p->builder_ = std::move(build);
  p->source_ = source;
  return p;
}

// Checks the node's keys, makes the object from a nested prefab, a rect or a plain name, then
// applies the remaining keys and recurses into the children. Path steps are pushed on the way down
// and stay in place when something throws, so an outer handler can still report where the reading
// stopped.
GameObject* Prefab::BuildNode(const Json& node, Transform* parent, ReadContext& ctx) const {
  if (!node.is_object()) ctx.Fail("expected an object node");
  OneLevelDeeper level;
  // The count runs on through nested prefabs: when a node at level 5 nests a prefab, that prefab's
  // root is built at level 6. Level 200 is accepted, 201 is not.
  if (Building().depth > kMaxTreeDepth)
    ctx.Fail("objects nested deeper than " + std::to_string(kMaxTreeDepth) + " levels");
  static const char* known[] = {"name", "active",     "layer",    "tag",   "transform",
                                "rect", "components", "children", "prefab"};
  for (auto& [key, value] : node.items()) {
    bool ok = false;
    for (const char* k : known) ok |= key == k;
    if (!ok) ctx.Fail("unknown key \"" + key + "\"");
  }
  if (auto n = node.find("name"); n != node.end() && !n->is_string()) ctx.Fail("\"name\" must be a string");
  if (auto t = node.find("tag"); t != node.end() && !t->is_string()) ctx.Fail("\"tag\" must be a string");
  std::string name = node.value("name", std::string("GameObject"));
  GameObject* go = nullptr;
  if (auto nested = node.find("prefab"); nested != node.end()) {
    if (!nested->is_string()) ctx.Fail("\"prefab\" must be a resource path");
    ctx.Push("prefab");
    auto inner = Resources::LoadPrefab(nested->get<std::string>());
    if (!inner) ctx.Fail("no prefab \"" + nested->get<std::string>() + "\"");
    auto& chain = Building().prefabs;
    // Without this test a loop would run on until the depth limit, and the error would not show
    // which prefabs form it.
    if (std::find(chain.begin(), chain.end(), inner.get()) != chain.end())
      ctx.Fail("prefabs nest each other without end: " + Cycle(*inner));
    ctx.Pop();
    go = inner->Instantiate(parent);
    // Without this condition the default "GameObject" would replace the name the nested prefab
    // gave its root.
    if (node.contains("name")) go->SetName(name);
  } else if (auto rect = node.find("rect"); rect != node.end()) {
    auto* entry = ComponentRegistry::Find("RectTransform");
    if (!entry) ctx.Fail("\"rect\" needs the UI toolkit's RectTransform");
    std::unique_ptr<Component> made = entry->make();
    auto* t = static_cast<Transform*>(made.release());
    go = GameObject::CreateWith(name, std::unique_ptr<Transform>(t), parent);
    ctx.Push("rect");
    entry->read(*t, *rect, ctx);
    ctx.Pop();
  } else {
    go = GameObject::Create(name, parent);
  }
  // The first object built becomes the root, which relative paths start from and which Instantiate
  // destroys if a later step throws. For deeper nodes the root is already set.
  if (!ctx.root()) ctx.SetRoot(go);
  // On a nested prefab's root this changes just the fields named here; the others keep the values
  // the nested prefab gave them.
  if (auto t = node.find("transform"); t != node.end()) {
    ctx.Push("transform");
    ComponentRegistry::Find("Transform")->read(go->transform(), *t, ctx);
    ctx.Pop();
  }
  if (auto a = node.find("active"); a != node.end()) {
    if (!a->is_boolean()) ctx.Fail("\"active\" must be true or false");
    go->SetActive(a->get<bool>());
  }
  if (auto l = node.find("layer"); l != node.end()) {
    // A value that is neither an integer nor a string becomes -1 and fails the range test below.
    int64_t layer = l->is_number_integer() ? l->get<int64_t>()
                    : l->is_string()       ? LayerMask::NameToLayer(l->get<std::string>())
                                           : -1;
    if (layer < 0 || layer > 31) ctx.Fail("unknown layer " + l->dump());
    go->SetLayer(static_cast<int>(layer));
  }
  if (auto tag = node.find("tag"); tag != node.end()) go->SetTag(tag->get<std::string>());
  if (auto comps = node.find("components"); comps != node.end()) {
    if (!comps->is_array()) ctx.Fail("\"components\" must be an array");
    for (size_t i = 0; i < comps->size(); ++i) {
      const Json& c = (*comps)[i];
      ctx.Push("components");
      ctx.Push(std::to_string(i));
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        ctx.Fail("a component needs a \"type\"");
      auto* entry = ComponentRegistry::Find(c["type"].get<std::string>());
      if (!entry) ctx.Fail("unknown component type \"" + c["type"].get<std::string>() + "\"");
      if (entry->isTransform) ctx.Fail("a transform is given with \"transform\" or \"rect\"");
      Component* component = go->AddComponent(entry->make());
      if (auto en = c.find("enabled"); en != c.end() && en->is_boolean())
        component->SetEnabled(en->get<bool>());
      entry->read(*component, c, ctx);
      ctx.Pop();
      ctx.Pop();
    }
  }
  if (auto kids = node.find("children"); kids != node.end()) {
    if (!kids->is_array()) ctx.Fail("\"children\" must be an array");
    for (size_t i = 0; i < kids->size(); ++i) {
      ctx.Push("children");
      ctx.Push(std::to_string(i));
      BuildNode((*kids)[i], &go->transform(), ctx);
      ctx.Pop();
      ctx.Pop();
    }
  }
  return go;
}

GameObject* Prefab::Instantiate(Transform* parent) const {
  Engine& engine = Engine::Current();
  GameObject* root = nullptr;
  {
    Engine::ConstructionScope building;
    if (builder_) {
      root = builder_(parent);
    } else {
      PrefabOnChain onChain(this);
      ReadContext ctx(source_, nullptr);
      try {
        try {
          root = BuildNode(document_, parent, ctx);
          // Waits until the whole tree exists, so a reference may name an object that comes later
          // in the file. An unresolved path throws here, still inside the try, and the tree is
          // destroyed.
          ctx.RunDeferred();
        } catch (const Json::exception& e) {
          ctx.Fail(e.what());  // a reader that let the library's own error through
        }
      } catch (...) {
        // Leave nothing half-built behind.
        if (ctx.root()) engine.DestroyObjectNow(*ctx.root());
        throw;
      }
    }
  }
  // A nested Instantiate runs within the outer one's construction and leaves activation to it, so
  // the tree is activated once, when complete.
  if (root && !engine.constructing()) engine.ActivateTree(*root);
  return root;
}

// Makes each child of the document a root object of its own; the document's other top-level keys
// are not read here. References are bound once after the last root, so they can cross from one
// root's tree to another.
void Prefab::InstantiateAsScene() const {
  Engine& engine = Engine::Current();
  std::vector<GameObject*> roots;
  {
    Engine::ConstructionScope building;
    if (builder_) {
      roots.push_back(builder_(nullptr));
    } else {
      ReadContext ctx(source_, nullptr);
      ctx.SetSceneMode(true);
      const Json& kids = document_.contains("children") ? document_["children"] : Json::array();
      if (!kids.is_array()) ctx.Fail("\"children\" must be an array");
      PrefabOnChain onChain(this);
      try {
        try {
          for (size_t i = 0; i < kids.size(); ++i) {
            ctx.Push("children");
            ctx.Push(std::to_string(i));
            // Cleared so that BuildNode makes the next child its own root instead of keeping the
            // previous one.
            ctx.SetRoot(nullptr);
            roots.push_back(BuildNode(kids[i], nullptr, ctx));
            ctx.Pop();
            ctx.Pop();
          }
          ctx.SetRoot(nullptr);
          ctx.RunDeferred();
        } catch (const Json::exception& e) {
          ctx.Fail(e.what());
        }
      } catch (...) {
        for (GameObject* r : roots) engine.DestroyObjectNow(*r);
        throw;
      }
    }
  }
  for (GameObject* r : roots) engine.ActivateTree(*r);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return prefab.Instantiate(parent);
}

namespace {

// Copies a subtree, leaving out dead components and children, and records each copied object,
// transform and component in the map. References in the copies may still point into the original
// tree until RemapTree has run.
GameObject* CloneTree(const GameObject& src, Transform* parent, CloneMap& map) {
  const Transform& st = src.transform();
  auto* tentry = ComponentRegistry::Find(std::type_index(typeid(st)));
  // typeid looks through the reference to the actual class, so a registered subclass is cloned as
  // itself; an unregistered one becomes a plain Transform.
  std::unique_ptr<Transform> t(tentry ? static_cast<Transform*>(tentry->clone(st).release())
                                      : new Transform(st));
  GameObject* go = GameObject::CreateWith(src.name(), std::move(t), parent);
  go->SetLayer(src.layer());
  go->SetTag(src.tag());
  go->SetActive(src.activeSelf());
  map.map[&src] = go;
  map.map[&st] = &go->transform();
  for (auto& c : src.components()) {
    if (c.get() == &st || !c->IsAlive()) continue;
    const Component& component = *c;
    auto* entry = ComponentRegistry::Find(std::type_index(typeid(component)));
    if (!entry) {
      Log::Error("Instantiate: component " + c->TypeName() + " is not registered and was not copied");
      continue;
    }
    Component* copy = go->AddComponent(entry->clone(*c));
    map.map[c.get()] = copy;
  }
  for (auto& child : src.childObjects())
    if (child->IsAlive()) CloneTree(*child, &go->transform(), map);
  return go;
}

// Runs after CloneTree is done, since a component may refer to one copied later. A reference whose
// target is not in the map, such as an object outside the tree, stays as it is.
void RemapTree(GameObject& copy, const CloneMap& map) {
  for (auto& c : copy.components()) {
    Component& component = *c;
    if (auto* entry = ComponentRegistry::Find(std::type_index(typeid(component))))
      entry->remap(component, map);
  }
  for (auto& child : copy.childObjects()) RemapTree(*child, map);
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  Engine& engine = Engine::Current();
  GameObject* copy;
  {
    Engine::ConstructionScope building;
    CloneMap map;
    copy = CloneTree(original, parent, map);
    // Position and rotation are taken from the original; the scale is left as copied.
    if (worldPositionStays && parent) {
      copy->transform().SetPosition(original.transform().position());
      copy->transform().SetRotation(original.transform().rotation());
    }
    RemapTree(*copy, map);
  }
  if (!engine.constructing()) engine.ActivateTree(*copy);
  return copy;
}

}  // namespace engine
