/*
 * Ties each scene's name to the function that builds it. App starts from these names: "Splash" and
 * "Arena" open its two layers, and --scene can pick any of them. App::Start refuses a name that is
 * not registered by then.
 */
#include "app/content.h"

#include "app/input_check_scene.h"
#include "content/arena/arena_scene.h"
#include "content/courses/course_scene.h"
#include "content/courses/practice_course.h"
#include "content/kit/gallery/gallery.h"
#include "content/meta/collections/collections_scene.h"
#include "content/meta/meta_scenes.h"
#include "content/services/services_scene.h"
#include "engine/scene/scene.h"

namespace orb {

void RegisterContent() {
    Scene::Register("Splash", BuildSplashScene);
    Scene::Register("GamePlay", BuildGamePlayScene);
    Scene::Register("Arena", BuildArenaScene);

    // For developers, through --scene.
    Scene::Register("Gallery", kit::BuildGalleryScene);
    Scene::Register("Collections", collections::BuildCollectionsScene);
    Scene::Register("Services", BuildServicesScene);
    Scene::Register("InputCheck", BuildInputCheckScene);
    Scene::Register("EconomyCheck", BuildEconomyCheckScene);
    // The lambda puts off making the course until the scene is built.
    Scene::Register("Practice", [] { BuildCourseScene(PracticeCourse()); });
}

}  // namespace orb
