// The content folder: the index, cached JSON documents, objects built from them, copies, the check.
#include "platform/content/Library.h"

#include "platform/content/JsonShape.h"

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <fstream>
#include <set>
#include <sstream>

namespace platform {

namespace {
// Turns the JSON files of the content folder into trees of scene objects. LoadIndex fills the
// layer names, the resource table and the scene builders, and has to run before names can be
// resolved. BuildObject and BuildResource then call each other to follow children and nested
// templates, taking their files from Document's cache. Mistakes are gathered in a LoadContext with
// the place they were found, so one pass can report many. References are settled after a whole
// file is built, and awakening comes last, when the tree is complete.
constexpr int kMaxInstanceDepth = 16;
// The deepest object tree content may build, templates' objects included: the school is eight levels deep,
// and a tree thousands deep would overflow the stack of the loader and of every walk over the tree.
constexpr int kMaxObjectDepth = 64;
// Build indices are small numbers in a table; anything past this is a typing slip.
constexpr uint64_t kMaxSceneIndex = 9999;

// A key outside this set is reported by BuildObject, so a misspelt "compnents" shows up as an
// error instead of quietly doing nothing. "comment" is accepted and read by no step here.
const std::set<std::string, std::less<>> kObjectKeys = {"name",       "tag",      "layer",    "active",
                                                        "transform",  "components", "children", "instance",
                                                        "overrides",  "comment"};
const std::set<std::string, std::less<>> kComponentKeys = {"type", "enabled", "fields", "comment"};

// The deepest nesting of lists and objects a content file may have: far beyond any real file (a scene is
// about twenty deep), and far short of what would overflow the stack of the code that copies, compares or
// prints a value.
constexpr int kMaxJsonDepth = 512;

// Builds the path shown in error messages: "/objects/0" and "tag" give "/objects/0/tag". The key
// is appended as it stands, so callers may pass two steps at once, such as "components/2".
std::string Pointer(const std::string& base, const std::string& key) { return base + "/" + key; }

}  // namespace

// Opens no file: resources_ is filled by LoadIndex, and documents are read when first asked for.
ContentLibrary::ContentLibrary(Engine& engine, std::filesystem::path dir) : engine_(engine), dir_(std::move(dir)) {}

// Returns a pointer into documents_, or nullptr after adding an error. Callers hold that pointer
// while nested templates load more files, so documents_ must be a container whose elements stay
// put when others are inserted. A file that fails is not cached: the next request reads it and
// reports it again.
const json* ContentLibrary::Document(const std::filesystem::path& relativeFile, std::vector<std::string>& errors) {
    std::string key = relativeFile.generic_string();
    if (auto it = documents_.find(key); it != documents_.end()) return &it->second;
    std::ifstream in(dir_ / relativeFile, std::ios::binary);
    if (!in) {
        errors.push_back(key + ": cannot open the file");
        return nullptr;
    }
    std::stringstream buffer;
    // An empty file leaves an empty string here. It passes the nesting test and is then refused by
    // the parse below as invalid JSON.
    buffer << in.rdbuf();
    // Only the nesting is looked at first; a syntax error is left to the real parse, which says where.
    if (LookAtJson(buffer.str(), kMaxJsonDepth).tooDeep) {
        errors.push_back(key + ": /: lists and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    try {
        // The parse runs before emplace is entered, so an exception leaves no half-made entry in
        // the cache.
        auto [it, inserted] = documents_.emplace(key, json::parse(buffer.str()));
        return &it->second;
    } catch (const json::exception& e) {  // a syntax error, or a number beyond a double ("1e1291")
        errors.push_back(key + ": not valid JSON: " + e.what());
        return nullptr;
    }
}

// Call it once per library: resources_ is added to, not cleared, so a second call would find the
// template names already taken and report them as duplicates. A bad entry is reported and passed
// over while the rest of the index is still read.
bool ContentLibrary::LoadIndex(std::vector<std::string>& errors) {
    // The caller's list may already hold errors. Remembering its size lets the end of the method
    // log and judge just those added here.
    size_t before = errors.size();
    const json* index = Document("resources.json", errors);
    if (!index) return false;
    const std::string file = "resources.json";
    if (!index->is_object()) {
        errors.push_back(file + ": /: expected {\"layers\": ..., \"scenes\": [...], \"resources\": {...}}");
        for (size_t i = before; i < errors.size(); ++i) engine_.log().Error(errors[i]);
        return false;
    }
    if (auto it = index->find("layers"); it != index->end() && !it->is_object()) {
        errors.push_back(file + ": /layers: expected {\"index\": \"name\"}");
    } else if (it != index->end()) {
        for (auto& [key, value] : it->items()) {
            int layer = -1;
            // stoi throws for text such as "abc" and for numbers beyond an int. Both leave layer
            // at -1, which the range test below reports together with 32 and above.
            try {
                layer = std::stoi(key);
            } catch (...) {
            }
            if (layer < 0 || layer > 31 || !value.is_string())
                errors.push_back(file + ": /layers/" + key + ": expected a layer index 0..31 and a name");
            else
                engine_.registry().SetLayerName(layer, value.get<std::string>());
        }
    }
    // Every template file is a resource named by its file name; the index may add more names.
    std::error_code ec;
    // The error_code form returns false for a missing folder instead of throwing, so content
    // without templates is accepted.
    if (std::filesystem::is_directory(dir_ / "templates", ec)) {
        std::vector<std::filesystem::path> files;
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir_ / "templates", ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified, so sorting decides which of two equal names wins. With
        // a/Kid.json and b/Kid.json, "Kid" stays with the first and the second is reported, the
        // same on every machine.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            std::string name = f.stem().string();
            std::string rel = std::filesystem::relative(f, dir_).generic_string();
            if (auto [it, fresh] = resources_.emplace(name, rel); !fresh)
                errors.push_back(rel + ": the template name \"" + name + "\" is also used by " + it->second);
        }
    }
    if (auto it = index->find("resources"); it != index->end() && !it->is_object())
        errors.push_back(file + ": /resources: expected {\"name\": \"file\"}");
    else if (it != index->end())
        for (auto& [name, value] : it->items()) {
            if (!value.is_string()) {
                errors.push_back(file + ": /resources/" + name + ": expected a file name");
                continue;
            }
            // Assignment, unlike the emplace above, replaces: an index entry with a template's
            // name takes that name over without an error.
            resources_[name] = value.get<std::string>();
        }
    if (auto it = index->find("scenes"); it != index->end() && !it->is_array()) {
        errors.push_back(file + ": /scenes: expected a list of {\"index\": n, \"name\": text, \"file\": path}");
    } else if (it != index->end()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const json& s = (*it)[i];
            std::string p = file + ": /scenes/" + std::to_string(i);
            // These type tests come first because the typed reads below throw on a value of
            // another kind.
            if (!s.is_object() || !s.contains("index") || !s["index"].is_number_integer() || !s.contains("name") ||
                !s["name"].is_string() || !s.contains("file") || !s["file"].is_string()) {
                errors.push_back(p + ": expected {\"index\": n, \"name\": text, \"file\": path}");
                continue;
            }
            // A negative number is stored as signed and fails the first test. The value is
            // compared as 64 bits before it is narrowed, so 5000000000 is refused rather than
            // wrapped into a small int; 9999 passes and 10000 does not.
            if (!s["index"].is_number_unsigned() || s["index"].get<uint64_t>() > kMaxSceneIndex) {
                errors.push_back(p + "/index: a scene index is a whole number from 0 to " +
                                 std::to_string(kMaxSceneIndex) + ", not " + s["index"].dump());
                continue;
            }
            std::string sceneFile = s["file"].get<std::string>();
            // The scene's file is not opened here but when the engine calls the builder. The
            // lambda owns a copy of the file name but holds `this`, so the library must live as
            // long as the engine may build the scene. Errors go to the log, since the callback has
            // no list to return them in.
            engine_.RegisterScene(s["index"].get<int>(), s["name"].get<std::string>(),
                                  [this, sceneFile](Engine& e, Scene&) {
                                      std::vector<std::string> errs;
                                      BuildScene(sceneFile, errs);
                                      for (auto& err : errs) e.log().Error(err);
                                  });
        }
    }
    for (size_t i = before; i < errors.size(); ++i) engine_.log().Error(errors[i]);
    return errors.size() == before;
}

bool ContentLibrary::HasResource(std::string_view name) const { return resources_.count(name) > 0; }

std::vector<std::string> ContentLibrary::ResourceNames() const {
    std::vector<std::string> out;
    for (auto& [name, file] : resources_) out.push_back(name);
    return out;
}

// The path is relative to the content folder, as Document expects it; an unknown name gives an
// empty path.
std::filesystem::path ContentLibrary::ResourceFile(std::string_view name) const {
    auto it = resources_.find(name);
    return it == resources_.end() ? std::filesystem::path() : std::filesystem::path(it->second);
}

// Sets values local to the parent, and touches just the parts that are named. On an instance,
// {"position": [1, 0, 2]} moves the template's root and keeps the rotation and scale the template
// gave it.
void ContentLibrary::ApplyTransform(SceneObject& object, const json& desc, LoadContext& ctx, const std::string& p) {
    if (!desc.is_object()) return ctx.Error(p, "expected {\"position\", \"rotation\", \"scale\"}");
    for (auto& [key, value] : desc.items()) {
        std::string kp = Pointer(p, key);
        if (key == "position") {
            glm::vec3 v(0.0f);
            FieldCodec<glm::vec3>::Read(value, v, ctx, kp);
            object.transform().SetLocalPosition(v);
        } else if (key == "rotation") {
            glm::vec3 v(0.0f);
            FieldCodec<glm::vec3>::Read(value, v, ctx, kp);
            object.transform().SetLocalEulerAngles(v);
        } else if (key == "scale") {
            glm::vec3 v(1.0f);
            // A single number scales evenly: 2 becomes (2, 2, 2). One that ReadFiniteFloat refuses
            // leaves the scale at (1, 1, 1).
            if (value.is_number()) {
                float uniform = 1.0f;
                if (detail::ReadFiniteFloat(value, uniform, ctx, kp)) v = glm::vec3(uniform);
            } else {
                FieldCodec<glm::vec3>::Read(value, v, ctx, kp);
            }
            object.transform().SetLocalScale(v);
        } else {
            ctx.Error(kp, "unknown transform key \"" + key + "\"");
        }
    }
}

// Makes one component and reads its fields. A description without a usable type adds nothing to
// the object; an unknown key or field is reported and the remaining fields are still read, so one
// load shows several mistakes.
void ContentLibrary::ApplyComponent(SceneObject& object, const json& desc, LoadContext& ctx, const std::string& p,
                                    bool allowAdd) {
    (void)allowAdd;
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
        return ctx.Error(p, "expected {\"type\": name, \"fields\": {...}}");
    for (auto& [key, value] : desc.items())
        if (!kComponentKeys.count(key)) ctx.Error(Pointer(p, key), "unknown key \"" + key + "\"");
    const std::string& typeName = desc["type"].get_ref<const std::string&>();
    const ComponentTypeInfo* info = engine_.registry().Find(typeName);
    if (!info) return ctx.Error(Pointer(p, "type"), "unknown component type \"" + typeName + "\"");
    // A type may be registered without a create function; its name is then known, but a
    // "components" list cannot make one.
    if (!info->create) return ctx.Error(Pointer(p, "type"), "\"" + typeName + "\" cannot be made from content");
    std::unique_ptr<Component> c = info->create();
    // Kept because ownership moves to the object below, while the fields are still to be read.
    Component* raw = c.get();
    if (auto it = desc.find("enabled"); it != desc.end()) {
        bool on = true;
        FieldCodec<bool>::Read(*it, on, ctx, Pointer(p, "enabled"));
        // Set before AddComponent, so the object receives the component already switched on or
        // off. Without the key the type's own default stands.
        raw->SetEnabled(on);
    }
    object.AddComponent(std::move(c));
    if (auto it = desc.find("fields"); it != desc.end()) {
        if (!it->is_object()) return ctx.Error(Pointer(p, "fields"), "expected an object");
        // ctx.current tells the field readers which object they are reading for. It is put back
        // afterwards so that code further up the build sees the value it had set.
        SceneObject* saved = ctx.current;
        ctx.current = &object;
        for (auto& [fieldName, value] : it->items()) {
            std::string fp = Pointer(Pointer(p, "fields"), fieldName);
            const auto* field = info->FindField(fieldName);
            if (!field) {
                ctx.Error(fp, "unknown field \"" + fieldName + "\" of " + typeName);
                continue;
            }
            field->read(*raw, value, ctx, fp);
        }
        ctx.current = saved;
    }
}

// Builds a resource's file under `parent`, in a context of its own. `depth` counts templates
// inside templates, not objects: calls with 0 to 16 pass and 17 is refused. This count is needed
// beside the object limit, because a template whose root is an instance of itself would recurse
// without creating an object, so the parent chain would not grow.
SceneObject* ContentLibrary::BuildResource(std::string_view resource, SceneObject* parent, LoadContext& ctx,
                                           const std::string& pointer, int depth) {
    if (depth > kMaxInstanceDepth) {
        ctx.Error(pointer, "templates nest deeper than " + std::to_string(kMaxInstanceDepth) + " (a cycle?)");
        return nullptr;
    }
    auto it = resources_.find(resource);
    if (it == resources_.end()) {
        ctx.Error(pointer, "unknown template \"" + std::string(resource) + "\"");
        return nullptr;
    }
    // Errors inside the template name the template's file; where it is placed is added when that is
    // another file.
    auto placed = [&](const std::string& e) {
        // The pointer is empty when the resource was asked for by name, through InstantiateAt or
        // CheckAll. Otherwise each level adds its own place, so an error two templates down
        // carries two, the innermost first.
        if (pointer.empty()) return e;
        return e + " (in the instance at " + ctx.file() + ": " + pointer + ")";
    };
    std::vector<std::string> errors;
    const json* doc = Document(it->second, errors);
    if (!doc) {
        for (auto& e : errors) ctx.AddFormatted(placed(e));
        return nullptr;
    }
    // A template resolves its own references against its own objects.
    LoadContext inner(engine_, it->second);
    SceneObject* root = BuildObject(*doc, parent, inner, "", depth + 1);
    if (root) inner.roots = {root};
    // Runs before the caller applies its overrides. Those are read with the caller's context, so
    // references in them are settled with the caller's file and not with this template.
    inner.RunFixups();
    for (auto& e : inner.errors()) ctx.AddFormatted(placed(e));
    return root;
}

// Builds one object and, through itself, its children. It returns nullptr when the description is
// no object, the tree is too deep or the instance cannot be made; other mistakes are reported and
// the object is kept. A caller therefore has to look at the context's errors, not just at the
// pointer.
SceneObject* ContentLibrary::BuildObject(const json& desc, SceneObject* parent, LoadContext& ctx,
                                         const std::string& p, int depth) {
    if (!desc.is_object()) {
        ctx.Error(p, "expected an object description");
        return nullptr;
    }
    int below = 0;
    // Counts the ancestors, including those of a parent that code passed in. A root has 0 and 63
    // is the most allowed, which makes 64 levels. The loop gives up just past the limit, so a long
    // chain costs no more than a full one.
    for (SceneObject* o = parent; o && below <= kMaxObjectDepth; o = o->parent()) ++below;
    if (below >= kMaxObjectDepth) {
        ctx.Error(p, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    for (auto& [key, value] : desc.items())
        if (!kObjectKeys.count(key)) ctx.Error(Pointer(p, key), "unknown key \"" + key + "\"");

    SceneObject* object = nullptr;
    if (auto inst = desc.find("instance"); inst != desc.end()) {
        if (!inst->is_string()) {
            ctx.Error(Pointer(p, "instance"), "expected a template name");
            return nullptr;
        }
        // `depth` is passed on unchanged; BuildResource adds the one for entering the template.
        object = BuildResource(inst->get<std::string>(), parent, ctx, Pointer(p, "instance"), depth);
        if (!object) return nullptr;
    } else {
        std::string name = "Object";
        if (auto it = desc.find("name"); it != desc.end()) FieldCodec<std::string>::Read(*it, name, ctx, Pointer(p, "name"));
        object = engine_.CreateObject(name, parent, true);
    }
    // A plain object already has this name. For an instance it replaces the name that came from
    // the template's root.
    if (auto it = desc.find("name"); it != desc.end() && it->is_string()) object->name = it->get<std::string>();
    if (auto it = desc.find("tag"); it != desc.end()) FieldCodec<std::string>::Read(*it, object->tag, ctx, Pointer(p, "tag"));
    if (auto it = desc.find("layer"); it != desc.end()) {
        // A name is found only if LoadIndex has already given it to the registry. A number must be
        // stored as unsigned, so -1 and 2.0 are refused as well as 32.
        if (it->is_string()) {
            int index = engine_.registry().LayerIndex(it->get<std::string>());
            if (index < 0) ctx.Error(Pointer(p, "layer"), "unknown layer \"" + it->get<std::string>() + "\"");
            else object->layer = index;
        } else if (it->is_number_unsigned() && it->get<uint64_t>() < 32) {
            object->layer = it->get<int>();
        } else {
            ctx.Error(Pointer(p, "layer"), "expected a layer name or 0..31");
        }
    }
    if (auto it = desc.find("active"); it != desc.end()) {
        bool on = true;
        FieldCodec<bool>::Read(*it, on, ctx, Pointer(p, "active"));
        object->SetActive(on);
    }
    if (auto it = desc.find("transform"); it != desc.end()) ApplyTransform(*object, *it, ctx, Pointer(p, "transform"));
    // On an instance these are added after the template's own components have been built; changing
    // the fields of an existing one is what "overrides" is for.
    if (auto it = desc.find("components"); it != desc.end()) {
        if (!it->is_array()) {
            ctx.Error(Pointer(p, "components"), "expected a list");
        } else {
            for (size_t i = 0; i < it->size(); ++i)
                ApplyComponent(*object, (*it)[i], ctx, Pointer(p, "components/" + std::to_string(i)), true);
        }
    }
    // Handled before "children", so a path is looked up among the objects the template made, not
    // those this description adds below.
    if (auto it = desc.find("overrides"); it != desc.end()) {
        if (!desc.contains("instance")) ctx.Error(Pointer(p, "overrides"), "overrides apply only to an instance");
        else if (!it->is_object()) ctx.Error(Pointer(p, "overrides"), "expected {path: {component: {fields}}}");
        else
            for (auto& [path, comps] : it->items()) {
                std::string op = Pointer(Pointer(p, "overrides"), path);
                // "." stands for the root of the instance; other paths are searched from that
                // root.
                SceneObject* target = path == "." ? object : object->Find(path);
                if (!target) {
                    ctx.Error(op, "the instance has no object \"" + path + "\"");
                    continue;
                }
                if (!comps.is_object()) {
                    ctx.Error(op, "expected {component type: {fields}}");
                    continue;
                }
                for (auto& [typeName, fields] : comps.items()) {
                    std::string cp = Pointer(op, typeName);
                    const ComponentTypeInfo* info = engine_.registry().Find(typeName);
                    // An unknown type and a type the object lacks both end in the message below.
                    // Past that test, info is known not to be null.
                    Component* comp = info ? ctx.ResolveComponent(target, typeName) : nullptr;
                    if (!comp) {
                        ctx.Error(cp, "\"" + path + "\" has no component \"" + typeName + "\"");
                        continue;
                    }
                    if (!fields.is_object()) {
                        ctx.Error(cp, "expected an object of fields");
                        continue;
                    }
                    SceneObject* saved = ctx.current;
                    // The readers get the object being overridden, which may lie deep inside the
                    // instance, not the instance's root.
                    ctx.current = target;
                    for (auto& [fieldName, value] : fields.items()) {
                        const auto* field = info->FindField(fieldName);
                        if (!field) ctx.Error(Pointer(cp, fieldName), "unknown field \"" + fieldName + "\" of " + typeName);
                        else field->read(*comp, value, ctx, Pointer(cp, fieldName));
                    }
                    ctx.current = saved;
                }
            }
    }
    if (auto it = desc.find("children"); it != desc.end()) {
        if (!it->is_array()) {
            ctx.Error(Pointer(p, "children"), "expected a list");
        } else {
            // The result is not needed: a child that fails has reported itself, and its siblings
            // are still built. `depth` stays the same because a child is not a nested template.
            for (size_t i = 0; i < it->size(); ++i)
                BuildObject((*it)[i], object, ctx, Pointer(p, "children/" + std::to_string(i)), depth);
        }
    }
    return object;
}

SceneObject* ContentLibrary::Instantiate(std::string_view resource, SceneObject* parent) {
    return InstantiateAt(resource, parent, nullptr, nullptr);
}

SceneObject* ContentLibrary::Instantiate(std::string_view resource, const glm::vec3& position,
                                         const glm::quat& rotation, SceneObject* parent) {
    return InstantiateAt(resource, parent, &position, &rotation);
}

// All or nothing: if the context holds an error, the errors are logged, whatever was built is
// destroyed and the caller gets nullptr.
SceneObject* ContentLibrary::InstantiateAt(std::string_view resource, SceneObject* parent, const glm::vec3* position,
                                           const glm::quat* rotation) {
    LoadContext ctx(engine_, "instance of \"" + std::string(resource) + "\"");
    SceneObject* root = BuildResource(resource, parent, ctx, "", 0);
    // Each way of getting no root also reports an error, so after this block root can be used
    // without a test.
    if (!ctx.ok()) {
        for (auto& e : ctx.errors()) engine_.log().Error(e);
        if (root) engine_.Destroy(root);
        return nullptr;
    }
    // These are world values and replace the placement written in the template, even under a moved
    // parent. They are set before Awaken, so code that runs on awakening finds the object in its
    // final place.
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    // Under a parent that is not born_ yet, the new tree is left unawoken here.
    if (!parent || parent->born_) engine_.Awaken(*root);
    return root;
}

// Works in three steps: copy the whole tree, point the copied references at the copies, then
// awaken. The middle step has to wait for the first, because a component may refer to an object
// that is copied after it.
SceneObject* ContentLibrary::Copy(SceneObject& original, SceneObject* parent) {
    std::unordered_map<SceneObject*, SceneObject*> map;
    std::vector<std::pair<Component*, const ComponentTypeInfo*>> cloned;
    std::function<SceneObject*(SceneObject&, SceneObject*)> copy = [&](SceneObject& from, SceneObject* under) {
        SceneObject* to = engine_.CreateObject(from.name, under, true);
        // Just the root of a parentless copy is moved; its children are created under it
        // afterwards.
        if (!under && original.scene() && to->scene() != original.scene()) {
            // A copy of a survivor survives too.
            if (original.scene() == &engine_.persistentScene()) engine_.DontDestroyOnLoad(to);
        }
        map[&from] = to;
        to->tag = from.tag;
        to->layer = from.layer;
        to->transform().SetLocalPosition(from.transform().localPosition());
        to->transform().SetLocalRotation(from.transform().localRotation());
        to->transform().SetLocalScale(from.transform().localScale());
        to->SetActive(from.activeSelf_);  // not awoken yet: no callbacks, but its children see it
        for (auto& c : from.components()) {
            const ComponentTypeInfo* info = engine_.registry().Find(*c);
            // The copy goes on without a component that has no clone function, so a copy may have
            // fewer components than its original; the log names what was dropped.
            if (!info || !info->clone) {
                engine_.log().Warning("copy of \"" + from.name + "\": component " + std::string(typeid(*c).name()) +
                                      " cannot be copied and is left out");
                continue;
            }
            Component* added = to->AddComponent(info->clone(*c));
            cloned.emplace_back(added, info);
        }
        for (auto* child : from.children()) copy(*child, to);
        return to;
    };
    SceneObject* root = copy(original, parent);
    if (!parent) {
        // The root was given the original's local values, which mean something else without its
        // parent. An original at local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0)
        // would land at (1, 0, 0); this puts the copy at (11, 0, 0). Scale stays the local one.
        // With a parent given, the local values are kept and count from the new parent.
        glm::vec3 p = original.transform().position();
        glm::quat r = original.transform().rotation();
        root->transform().SetPosition(p);
        root->transform().SetRotation(r);
    }
    // A reference to an object inside the copied tree becomes its counterpart in the copy. One
    // that points outside, or nowhere, is not in the map and comes back unchanged, so both copies
    // share that outside object.
    auto remap = [&map](SceneObject* o) {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // A type's entry lists its own fields, so the chain of base types is walked too; without it,
    // references held in inherited fields would still point into the original.
    for (auto& [comp, info] : cloned)
        for (const ComponentTypeInfo* t = info; t; t = t->base)
            for (auto& [name, field] : t->fields) field.remap(*comp, remap);
    if (!parent || parent->born_) engine_.Awaken(*root);
    return root;
}

// An object that fails is skipped and the others are still built. Fixups wait until all roots are
// recorded, so the first object in the list may refer to the last.
void ContentLibrary::BuildSceneObjects(const json& doc, LoadContext& ctx) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        ctx.Error("", "expected {\"objects\": [...]}");
        return;
    }
    const json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        if (SceneObject* o = BuildObject(objects[i], nullptr, ctx, "/objects/" + std::to_string(i), 0))
            ctx.roots.push_back(o);
    ctx.RunFixups();
}

// Unlike InstantiateAt, this keeps what could be built when there are errors: false means the
// scene may be incomplete, not that it is empty. Nothing is awoken here.
bool ContentLibrary::BuildScene(const std::filesystem::path& relativeFile, std::vector<std::string>& errors) {
    const json* doc = Document(relativeFile, errors);
    if (!doc) return false;
    LoadContext ctx(engine_, relativeFile.generic_string());
    BuildSceneObjects(*doc, ctx);
    for (auto& e : ctx.errors()) errors.push_back(e);
    return ctx.ok();
}

// Builds each scene and resource once to collect errors. It relies on LoadIndex having filled
// resources_; without that, no template is checked or found.
std::vector<std::string> ContentLibrary::CheckAll() {
    std::vector<std::string> errors;
    const json* index = Document("resources.json", errors);
    if (!index) return errors;
    // Objects are built but never awoken, so no game code runs; then they are thrown away.
    auto discard = [this](const std::vector<SceneObject*>& roots) {
        for (SceneObject* r : roots) engine_.Destroy(r);
    };
    if (auto it = index->find("scenes"); it != index->end() && it->is_array())
        for (auto& s : *it) {
            // Skipped without a message, since LoadIndex already reports entries of the wrong
            // shape.
            if (!s.is_object() || !s.contains("file") || !s["file"].is_string()) continue;
            std::string file = s["file"].get<std::string>();
            const json* doc = Document(file, errors);
            if (!doc) continue;
            LoadContext ctx(engine_, file);
            BuildSceneObjects(*doc, ctx);
            for (auto& e : ctx.errors()) errors.push_back(e);
            discard(ctx.roots);
        }
    // Names added by the index are built as well, so each must lead to a file that describes an
    // object. A broken template used in a scene shows up there with its place, and here again on
    // its own.
    for (auto& [name, file] : resources_) {
        LoadContext ctx(engine_, file);
        SceneObject* root = BuildResource(name, nullptr, ctx, "", 0);
        for (auto& e : ctx.errors()) errors.push_back(e);
        if (root) discard({root});
    }
    // The added checks run last and append to the same list, so they are called even when the
    // content above had errors.
    for (auto& check : checks_) check(*this, errors);
    return errors;
}

}  // namespace platform
