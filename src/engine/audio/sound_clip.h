#pragma once

#include <memory>
#include <string>

namespace orb {

class SoundClip;
using SoundClipPtr = std::shared_ptr<const SoundClip>;

/// A sound file. Its samples are not read until it is heard.
class SoundClip {
public:
    /// The clip `sounds/NAME.ogg` of the assets; tools/synth makes them. A missing one is a FatalError.
    static SoundClipPtr Load(const std::string& name);

    explicit SoundClip(std::string name);

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    /// In seconds.
    double Length() const { return length_; }

private:
    std::string name_;
    std::string path_;
    double length_;
};

}  // namespace orb
