// What a navigation bake is made of: the scene's floor and obstacle boxes and its off-mesh links, in world
// space. Two equal inputs bake the same mesh, so it also serves as the key of the mesh cache.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace platform {

struct NavBakeInput {
    struct Box {
        glm::mat4 toWorld{1.0f};  // the source object's transform
        glm::vec3 center{0.0f};   // metres, in the object's space
        glm::vec3 size{1.0f};     // metres, in the object's space
        bool walkable = false;    // a floor: its upward faces are walkable; otherwise the mesh avoids it
        friend bool operator==(const Box&, const Box&) = default;
    };
    struct Link {
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        float radius = 0.5f;  // metres: how far from each end the mesh may be to hook it up
        bool bidirectional = true;
        friend bool operator==(const Link&, const Link&) = default;
    };

    std::vector<Box> boxes;
    std::vector<Link> links;  // a link's number in this list is the number the mesh reports for it

    friend bool operator==(const NavBakeInput&, const NavBakeInput&) = default;
};

}  // namespace platform
