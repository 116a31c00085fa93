// The cake on Miss Krumb's face.
#include "props/CakeFace.h"

#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"

namespace tabby {

// Switches a face between two stored colours and shows or hides the splatter with it. The two
// calls mirror each other and can be repeated without harm, and a missing face or splatter is
// skipped.
void CakeFace::Start() {
    instance = this;
}

void CakeFace::CakeFaceEnable() {
    if (auto* face = MissKrumbFace.Get()) face->colour = CakeMaterial;
    if (auto* s = CakeSplatter.Get()) s->SetActive(true);
}

void CakeFace::CakeFaceDisable() {
    // FaceMaterial is a stored colour, not one read from the mesh, so it has to match the face's
    // normal look.
    if (auto* face = MissKrumbFace.Get()) face->colour = FaceMaterial;
    if (auto* s = CakeSplatter.Get()) s->SetActive(false);
}

void CakeFace::Register(platform::ContentRegistry& r) {
    r.Register<CakeFace>("CakeFace")
        .Field("FaceMaterial", &CakeFace::FaceMaterial)
        .Field("CakeMaterial", &CakeFace::CakeMaterial)
        .Field("MissKrumbFace", &CakeFace::MissKrumbFace)
        .Field("CakeSplatter", &CakeFace::CakeSplatter)
        .Op("CakeFaceEnable", &CakeFace::CakeFaceEnable)
        .Op("CakeFaceDisable", &CakeFace::CakeFaceDisable);
}

}  // namespace tabby
