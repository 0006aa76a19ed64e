// A downloaded document of remote values, and the values in it.
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "fuzz_support.h"
#include "services/local/http_remote.h"
#include "services/remote/remote_variables.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::StopAtErrors();
    const std::string_view text = fuzz::Text(data, size);
    if (const auto values = ParseRemoteTexts(text)) {
        for (const auto& [key, value] : *values) {
            ParseRemoteNumber<int>(value);
            ParseRemoteNumber<float>(value);
            ParseRemoteNumber<double>(value);
        }
    }
    // The settings provider starts from the document that it kept last time.
    Preferences::SetString("RemoteSettings", text);
    SceneObject& provider = Scene::Create("Remote settings");
    provider.Add<HttpRemoteSettings>();
    RemoteVariables::UpdateValues();
    provider.DestroyNow();
    fuzz::RunFrame();
    return 0;
}
