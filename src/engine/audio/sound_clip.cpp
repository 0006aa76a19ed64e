/*
 * Turns a clip's name into its path among the assets and asks Assets for the shared clip;
 * constructing one opens the file just long enough to learn its length.
 */
#include "engine/audio/sound_clip.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "engine/audio/ogg_reader.h"

namespace orb {
namespace {

std::string Address(const std::string& name) {
    return "sounds/" + name + ".ogg";
}

}  // namespace

SoundClipPtr SoundClip::Load(const std::string& name) {
    return Assets::Shared<SoundClip>(Address(name), [name] { return std::make_shared<SoundClip>(name); });
}

SoundClip::SoundClip(std::string name)
    : name_(std::move(name)), path_(AssetFiles::Path(Address(name_))), length_(OggReader(path_).Seconds()) {}

}  // namespace orb
